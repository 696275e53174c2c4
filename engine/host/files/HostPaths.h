// Where things are: the running executable's own path, the user's home folder and the
// desktop's data folders.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Writes the absolute path of the running executable into dst; false when it cannot be
// found or does not fit.
bool hostExecutablePath(char *dst, size_t dstSize);

// Writes the user's home folder, without a trailing slash, into dst: $HOME, or the
// password database's entry when HOME is unset or empty. False when there is none or
// it does not fit (a cut-off folder name would put files in the wrong place).
bool hostHomeFolder(char *dst, size_t dstSize);

// Writes the desktop's pictures folder (the XDG user directory PICTURES, as named in
// user-dirs.dirs, read afresh each time) into dst, or the home folder's "Pictures" when
// the desktop names none. The folder need not exist. False when there is no home folder
// or the path does not fit.
bool hostPicturesFolder(char *dst, size_t dstSize);

// The machine's data folders in the order $XDG_DATA_DIRS lists them (/usr/local/share and
// /usr/share by default), and the account's ($XDG_DATA_HOME, ~/.local/share by default).
std::vector<std::string> hostMachineDataFolders();
std::string hostAccountDataFolder();
