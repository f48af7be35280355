// The generated files, by their path in the data directory, and the programs'
// compiled-in resources. Every generator part contributes to these lists.
#pragma once

#include "tools/assetgen/core/bytes.h"

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct DataFile {
    std::string path; // relative to the data directory, exact case, '/' separated
    Bytes bytes;
};
using DataSet = std::vector<DataFile>;

enum class ResourceType { Bitmap, Cursor, Icon };

struct ProgramResource {
    ResourceType type;
    int id;
    Bytes bytes; // a bitmap resource is a BMP without its 14-byte file header
};

enum class Program { Game, Install };

// Every file of the data directory that this generator writes.
DataSet GenerateGameData();
// The compiled-in resources of a program.
std::vector<ProgramResource> ProgramResources(Program program);

// The parts, each adding its files (used by GenerateGameData, and by tests
// that want one part without the rest).
void AddMapFiles(DataSet& out);
void AddFonts(DataSet& out);
void AddPictures(DataSet& out);
void AddControlSprites(DataSet& out);
void AddOverheadSprites(DataSet& out);
void AddDocuments(DataSet& out);
void AddIcons(DataSet& out);

} // namespace assetgen
