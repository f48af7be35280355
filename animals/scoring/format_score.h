#pragma once
// Trophy scores as the record books print them: whole numbers, then eighths
// reduced to quarters and halves ("120 3/8", "120 1/4", "120 1/2").

#include <string>

std::string FormatScore(double score);
