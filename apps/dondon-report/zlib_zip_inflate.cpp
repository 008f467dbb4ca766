/*
 * Has ZIP entries inflated by zlib, through the function archive::ZlibInflate.
 */
#include "frontends/zlib/zlib_inflate.h"
#include "zip_inflate.h"

archive::Inflate ZipInflate() { return archive::ZlibInflate; }
