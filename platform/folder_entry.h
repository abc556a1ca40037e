// What an entry of the game folder is, and the run-time error a failing call on it gives. The
// game reads and writes only in its folder: a link is followed only while it stays inside.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

enum class EntryKind {
  Missing,   // no such entry, or a link to nothing
  File,      // a plain file, or a link to one inside the folder
  NotAFile,  // a directory, a device, a pipe, a socket, a link in a loop or to one of those
  LeadsOut,  // a link to something outside the folder
};

struct FolderEntry {
  EntryKind kind = EntryKind::Missing;
  // Of the file it leads to, so that an open can check that it reached that same file.
  dev_t device = 0;
  ino_t inode = 0;
};

// root: the folder's own path with every link in it resolved.
FolderEntry InspectEntry(int folder, const std::filesystem::path& root, const std::string& name);

// The run-time error of the runtime for an entry that cannot be used as a file.
std::string EntryErrorText(EntryKind kind);
// The run-time error for a call that failed with this errno; `otherwise` for the errors that say
// nothing more particular (a read: "Path/File access error"; a write: "Disk full", for ENOSPC,
// EDQUOT, EFBIG and whatever else keeps the content from the disk).
std::string ErrorText(int error, std::string_view otherwise);

}  // namespace platform
