/*
 * Converts content text from UTF-8 into CP932 one line at a time through a single iconv
 * descriptor, dropping a byte-order mark, carriage returns and, unless asked to keep them, '#'
 * comment lines. The first bad line stops the loop and is reported by number.
 */
#include "tools/text/text_convert.h"

#include <iconv.h>

namespace {

bool Convert(iconv_t cd, const std::string& in, std::string* out) {
    out->clear();
    if (in.empty()) return true;
    // Each UTF-8 character of one to four bytes becomes at most two CP932 bytes, so twice the
    // input plus slack cannot overflow.
    std::string buf(in.size() * 2 + 16, '\0');
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = &buf[0];
    size_t dstLeft = buf.size();
    // Resets the shift state of the shared descriptor so that each line converts afresh.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) return false;
    out->assign(buf.data(), buf.size() - dstLeft);
    return true;
}

}  // namespace

bool ConvertContentText(const std::string& in, bool keepComments, std::string* out, int* badLine,
                        std::string* why) {
    out->clear();
    *badLine = 0;
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        *why = "this system's iconv has no CP932";
        return false;
    }
    std::string line, converted;
    int lineNo = 0;
    bool ok = true;
    size_t pos = 0;
    while (ok && pos < in.size()) {
        size_t end = in.find('\n', pos);
        if (end == std::string::npos) end = in.size();
        line.assign(in, pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (lineNo == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        if (!keepComments && !line.empty() && line[0] == '#') continue;
        for (char ch : line) {
            if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t') {
                *why = "a control character is not allowed in text";
                ok = false;
                break;
            }
        }
        if (ok && !Convert(cd, line, &converted)) {
            *why = "bad UTF-8 or a character Shift_JIS cannot show";
            ok = false;
        }
        if (!ok) *badLine = lineNo;
        *out += converted + "\n";
    }
    iconv_close(cd);
    return ok;
}
