// The rich-text reader of the revision history and information pages: a page
// either reads into paragraphs of clean runs, or fails empty with a reason.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "app/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string rtf(reinterpret_cast<const char*>(data), size);
    qd::RichTextDocument doc;
    std::string error;
    const bool ok = qd::ParseRichText(rtf, doc, error);
    if (!ok) {
        FUZZ_CHECK(doc.paragraphs.empty());
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    // White space may come before the header.
    FUZZ_CHECK(rtf.find("{\\rtf") == rtf.find_first_not_of(" \t\r\n"));
    for (const qd::RichTextParagraph& p : doc.paragraphs)
        for (const qd::RichTextRun& r : p.runs) {
            FUZZ_CHECK(r.color <= 0xFFFFFF);
            FUZZ_CHECK(r.fontSizeHalfPoints > 0);
        }
    // The same page reads the same way twice.
    qd::RichTextDocument again;
    std::string error2;
    FUZZ_CHECK(qd::ParseRichText(rtf, again, error2));
    FUZZ_CHECK(again.paragraphs == doc.paragraphs);
    return 0;
}
