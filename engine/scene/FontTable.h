#pragma once

#include <map>
#include <set>
#include <string>

namespace zv {

// Font face names ("PineappleDemo", "Arial") to font files in the asset
// folder, read once from "fonts.map" there: one `Face=file` a line, `#`
// starts a comment. A face given as a file name (".ttf", ".otf") stands for
// that file. A face the table does not know, or any face when there is no
// table, is logged once and falls back to the backend's default font.
class FontTable {
public:
    static constexpr const char* kFileName = "fonts.map";

    // The director's table, for the asset folder the texture cache reads
    // from; read again when that folder changes.
    static FontTable& shared();

    // Reads "fonts.map" in `assetRoot`, forgetting any earlier table and the
    // faces already logged.
    void load(const std::string& assetRoot);
    // Reads a table's text in place of the current one (what load does with
    // the file's text).
    void read(const std::string& text);

    // The resolved path of the face's font file; empty means the default font.
    [[nodiscard]] std::string fontFileFor(const std::string& face);

    // Logs that a font file could not be opened, once per file.
    void reportUnopenedFont(const std::string& fontFile);

private:
    bool loaded_ = false;
    std::string root_;
    bool hasTable_ = false;
    std::map<std::string, std::string> files_;
    std::set<std::string> loggedFaces_;
    std::set<std::string> loggedFiles_;
};

}  // namespace zv
