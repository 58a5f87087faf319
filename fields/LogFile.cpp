/*
 * Judges each log piece by its wording alone, hands it to the log view in that format and then
 * adds it to the file on disk.
 */
#include "fields/LogFile.h"

#include "fields/Program.h"
#include "fields/system/CodePage.h"

#include <cstdio>

namespace marovane {

namespace {

void AppendToLogFile(const std::string& folder, const std::string& text) {
    // The name is joined on directly, so the folder must bring its own trailing separator.
    std::string path = folder + "Log.txt";
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) return;
    std::string bytes = Utf8ToCp1252(text);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

} // namespace

void WriteLog(Program& program, const std::string& text) {
    static constexpr ui::Rgb red{200, 0, 0}, green{0, 200, 0}, black{0, 0, 0};
    bool indented = text.rfind("    ", 0) == 0;
    const ui::Rgb* colour = nullptr;
    bool bold = false;
    // The first match wins: a piece holding both words turns red. An indented piece with neither
    // word passes a null colour.
    if (text.find("FEHLER") != std::string::npos)
        colour = &red;
    else if (text.find("fertig") != std::string::npos)
        colour = &green;
    else if (!indented) {
        colour = &black;
        bold = true;
    }
    program.log.append(text, bold, colour, indented ? 8 : 10, indented);
    AppendToLogFile(program.run.WorkFolder, text);
}

} // namespace marovane
