// The inflate the program unpacks deflated ZIP entries with, one for each edition: zlib for the
// native program; in the teacher's page, the entries the browser unpacked before the run.
#pragma once

#include "archive/zip_archive.h"

archive::Inflate ZipInflate();
