// File: xdg.h
// Where a user's own files go on a Linux desktop: the home folder and the XDG base folders,
// and whether an executable is an installed program (whose files go there) or a portable
// copy (whose files lie beside it).
#pragma once

#include <string>
#include <string_view>

namespace quillet::platform {

// The value of an environment variable when it is an absolute path; empty otherwise, as the
// XDG rules ignore a relative one.
std::string absoluteEnv(const char* name);

// The program's own folder quillet-rv in $XDG_CONFIG_HOME and in $XDG_STATE_HOME (each
// when absolute, else ~/.config and ~/.local/state); empty without a home folder.
std::string programConfigFolder();
std::string programStateFolder();

// True for an installed program: the folder share/quillet-rv lies next to the
// executable's bin folder, or the executable lies in one of the system's bin folders.
// Decided from where it lies alone, never by trying to write.
bool isInstalledProgram(std::string_view executablePath);

// Makes path and its missing parents, each new one for this user alone (0700); true when
// path is a folder afterwards.
bool makePrivateFolders(const std::string& path);

} // namespace quillet::platform
