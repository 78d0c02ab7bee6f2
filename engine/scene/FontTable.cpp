/*
 * Parses the face table and answers which font file a face stands for, warning once for each face
 * or file that fails. The shared table loads on first use and again when the asset root differs
 * from the one it was read for. Labels ask for a path when they are made, and report back when the
 * renderer cannot open it.
 */
#include "engine/scene/FontTable.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/core/AssetPath.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/time/Director.h"

namespace zv {

namespace {

std::string trim(const std::string& s) {
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    // For a blank string `first` is the end and `last` the beginning, so the comparison below
    // yields an empty string.
    auto first = std::find_if(s.begin(), s.end(), notSpace);
    auto last = std::find_if(s.rbegin(), s.rend(), notSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

bool isFontFileName(const std::string& face) {
    if (face.size() < 4) return false;
    std::string ext = face.substr(face.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".ttf" || ext == ".otf";
}

}  // namespace

FontTable& FontTable::shared() {
    FontTable& table = Director::getInstance().getFontTable();
    const std::string& root = Director::getInstance().getTextureCache().assetRoot();
    if (!table.loaded_ || table.root_ != root) table.load(root);
    return table;
}

void FontTable::load(const std::string& assetRoot) {
    // Set before the read, so a missing file is not looked for again on each call of shared().
    loaded_ = true;
    root_ = assetRoot;
    std::string text;
    std::string why;
    hasTable_ = readWholeFile(resolveAssetPath(root_, kFileName), text, why) == FileRead::Read;
    // Runs after a failed read too, which clears the entries of the previous folder.
    read(text);
}

void FontTable::read(const std::string& text) {
    files_.clear();
    loggedFaces_.clear();
    loggedFiles_.clear();
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // The comment is cut before the split: "Arial = a.ttf # body" gives the face "Arial" and
        // the file "a.ttf". A face or file name therefore cannot contain '#'.
        line = trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        const auto equals = line.find('=');
        const std::string face = equals == std::string::npos ? std::string() : trim(line.substr(0, equals));
        const std::string file = equals == std::string::npos ? std::string() : trim(line.substr(equals + 1));
        if (face.empty() || file.empty()) {
            warn("%s line %d: expected Face=file, got \"%s\"", kFileName, number, line.c_str());
            continue;
        }
        // A face listed twice keeps its last file.
        files_[face] = file;
    }
}

std::string FontTable::fontFileFor(const std::string& face) {
    std::string file;
    // A name ending in a font extension is taken as a file without a look at the table, even if
    // the table lists it.
    if (isFontFileName(face)) {
        file = face;
    } else if (auto it = files_.find(face); it != files_.end()) {
        file = it->second;
    }
    const std::string path = resolveAssetPath(root_, file);
    // The insert is reached only for an empty path, so a face is recorded at its first failure and
    // later calls return without a warning.
    if (!path.empty() || !loggedFaces_.insert(face).second) return path;
    if (!file.empty())
        warn("font face \"%s\": font file \"%s\" is outside the asset folder; using the default font", face.c_str(),
             file.c_str());
    else if (!hasTable_)
        warn("font face \"%s\": no %s in the asset folder; using the default font", face.c_str(), kFileName);
    else
        warn("font face \"%s\" is not in %s; using the default font", face.c_str(), kFileName);
    return path;
}

void FontTable::reportUnopenedFont(const std::string& fontFile) {
    if (!loggedFiles_.insert(fontFile).second) return;
    if (fontFile.empty())
        warn("cannot open the default font");
    else
        warn("cannot open font \"%s\"", fontFile.c_str());
}

}  // namespace zv
