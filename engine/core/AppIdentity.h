#pragma once
// Who the application is to the platform. The engine has no name of its own: the
// application fills this in once and hands each piece to the part that needs it.
#include <string>

namespace engine {

struct AppIdentity {
    /// The window's title.
    std::string title;
    /// The per-user data folder's name ("~/.local/share/<folderName>/" on Linux).
    std::string folderName;
    /// The log's name.
    std::string logName;
};

}  // namespace engine
