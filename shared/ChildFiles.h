// Where the work of the child playing now lives. With nobody named, and for the child who
// keeps the home folder's files, everything stays where it always was; every other child
// has the same files in a folder of their own under the children's folder, and their kept
// pictures in a folder of their own inside the pictures folder's "Zimzam".
#pragma once

#include <cstddef>
#include <string>

#include "Children.h"

// Full path of the playing child's file of that name into out (the home folder's file
// when the work stays there), making the child's folder; false when there is no such
// place or the path would not fit whole.
bool childFilePath(const char *fileName, char *out, size_t size);

// The folder for the playing child's small files of ours (cards on boards, play time):
// $XDG_DATA_HOME/zimzam for the home folder's player, the child's own folder otherwise.
// Empty when the desktop names no data folder.
std::string childDataFolder();
// The same for any child (-1: nobody named, the account's).
std::string dataFolderOf(int child);

// The folder the playing child's pictures are kept in and shown from (it may not exist
// yet); empty when the desktop names no pictures folder.
std::string childPicturesFolder();

// Moves a child's work to the desktop's trash: their own folder, or, for the child who
// kept the home folder's files, those files. True when nothing of it is left behind.
bool trashChildsWork(const Child &child);
