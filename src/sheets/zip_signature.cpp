/*
 * Compares only the first four bytes, so shorter input yields false.
 */
#include "sheets/zip_signature.h"

namespace sheets {

bool IsZipArchive(std::string_view bytes)
{
    return bytes.starts_with(std::string_view("PK\x03\x04", 4));
}

}  // namespace sheets
