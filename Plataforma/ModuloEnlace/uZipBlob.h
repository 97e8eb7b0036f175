// The stored form of event XML (BDXML): zlib-compressed text. UnZipBlob also takes blobs
// that were stored plain and gives them back unchanged.
#pragma once

#include <string>

// prTexto compressed in the zlib format. Raises Exception when zlib fails.
std::string ZipBlob(const std::string& prTexto);
// Starts compressing prTexto on a task thread while the caller goes on: the next ZipBlob of the
// same text takes that result (the same bytes) instead of compressing again. One text is kept
// ahead at a time; a newer one replaces it.
void AnteciparZipBlob(const std::string& prTexto);
// The text of a zlib blob; a blob that is not a whole zlib stream comes back as it is.
std::string UnZipBlob(const std::string& prBlob);
// The strict form, for what must be a stored document: true, with the text in prTexto, only
// when prBlob is one whole zlib stream; false for anything else (a plain, truncated, empty
// or tampered blob), with prTexto empty.
bool UnZipBlobInteiro(const std::string& prBlob, std::string& prTexto);
