#include "plat/message_box.h"

#include "plat/backend.h"

namespace plat {

int MessageBox(Window* owner, std::string_view text, std::string_view caption, std::uint32_t type) {
    (void)owner; // the box is modal for the whole program either way
    return GetBackend().ShowMessageBox(text, caption, type);
}

} // namespace plat
