// Frame lists: an XML property list whose "frames" dict maps each frame name to its rectangle in the sheet
// ("{{x,y},{w,h}}", top-left origin, pixels), its trim offset ("{x,y}", y up), whether it is stored turned a
// quarter clockwise, and its untrimmed size; and whose "metadata" dict names the sheet's texture.

#include <cstdlib>
#include <memory>
#include <pugixml.hpp>

#include "Engine/core/Log.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"
#include "Engine/storage/FileUtils.h"

namespace engine {

namespace {

std::unique_ptr<SpriteFrameCache>& frameCacheInstance() {
    static std::unique_ptr<SpriteFrameCache> instance;
    return instance;
}

// The value elements of a property-list dict by key.
std::map<std::string, pugi::xml_node> dictEntries(pugi::xml_node dict) {
    std::map<std::string, pugi::xml_node> entries;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        pugi::xml_node value = key.next_sibling();
        if (value) entries[key.child_value()] = value;
    }
    return entries;
}

// Reads exactly `count` numbers from a string such as "{{1,2},{3,4}}"; false for any other count.
bool readNumbers(const char* text, float* out, int count) {
    int found = 0;
    for (const char* p = text; *p;) {
        if (*p == '-' || *p == '+' || *p == '.' || (*p >= '0' && *p <= '9')) {
            char* end = nullptr;
            float v = std::strtof(p, &end);
            if (end == p) return false;
            if (found == count) return false;
            out[found++] = v;
            p = end;
        } else if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
            ++p;
        } else {
            return false;
        }
    }
    return found == count;
}

// One frame's entry; false when a field is missing or malformed.
bool readFrame(pugi::xml_node dict, Rect& rect, Vec2& offset, bool& rotated, Size& sourceSize) {
    auto fields = dictEntries(dict);
    float r[4], o[2], s[2];
    if (!fields.count("frame") || !fields.count("sourceSize")) return false;
    if (!readNumbers(fields["frame"].child_value(), r, 4) || !readNumbers(fields["sourceSize"].child_value(), s, 2)) {
        return false;
    }
    o[0] = o[1] = 0;
    if (fields.count("offset") && !readNumbers(fields["offset"].child_value(), o, 2)) return false;
    rotated = fields.count("rotated") && std::string(fields["rotated"].name()) == "true";
    if (r[2] < 0 || r[3] < 0 || s[0] < 0 || s[1] < 0) return false;
    rect = {r[0], r[1], r[2], r[3]};
    offset = {o[0], o[1]};
    sourceSize = {s[0], s[1]};
    return true;
}

// The folder part of a name, with its slash ("images/" for "images/a.plist").
std::string folderOf(const std::string& name) {
    const size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    auto& instance = frameCacheInstance();
    if (!instance) instance.reset(new SpriteFrameCache());
    return instance.get();
}

void SpriteFrameCache::destroyInstance() { frameCacheInstance().reset(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (framesOfFile_.count(plist)) return true;
    std::string text;
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(plist);
    if (path.empty() || !files->getContents(path, text)) {
        reportMissingAsset(plist, "not found");
        return false;
    }
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) {
        reportMissingAsset(plist, "not well-formed XML");
        return false;
    }
    auto top = dictEntries(doc.child("plist").child("dict"));
    if (!top.count("frames") || std::string(top["frames"].name()) != "dict") {
        reportMissingAsset(plist, "no frames");
        return false;
    }
    auto metadata = dictEntries(top["metadata"]);
    if (metadata.count("format") && std::atoi(metadata["format"].child_value()) != 2) {
        reportMissingAsset(plist, "frame list format is not 2");
        return false;
    }
    std::string textureName = metadata.count("textureFileName") ? metadata["textureFileName"].child_value() : "";
    if (textureName.empty()) {
        const std::string stem = plist.substr(0, plist.rfind('.'));
        textureName = stem.substr(folderOf(plist).size()) + ".png";
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(folderOf(plist) + textureName);
    if (!texture) return false;  // the texture cache has named it

    // Read every frame before adding any, so a damaged list adds nothing.
    std::vector<std::pair<std::string, Ref<SpriteFrame>>> frames;
    for (const auto& [name, dict] : dictEntries(top["frames"])) {
        Rect rect;
        Vec2 offset;
        bool rotated = false;
        Size sourceSize;
        if (!readFrame(dict, rect, offset, rotated, sourceSize)) {
            reportMissingAsset(plist, "frame \"" + name + "\" is malformed");
            return false;
        }
        // A turned frame lies in the sheet with its width and height swapped.
        const float wide = rotated ? rect.size.height : rect.size.width;
        const float high = rotated ? rect.size.width : rect.size.height;
        if (rect.minX() < 0 || rect.minY() < 0 || rect.minX() + wide > float(texture->getPixelsWide()) ||
            rect.minY() + high > float(texture->getPixelsHigh())) {
            reportMissingAsset(plist, "frame \"" + name + "\" lies outside its sheet");
            return false;
        }
        frames.emplace_back(name, SpriteFrame::createWithTexture(texture, rect, rotated, offset, sourceSize));
    }
    std::vector<std::string>& names = framesOfFile_[plist];
    for (auto& [name, frame] : frames) {
        frames_[name] = std::move(frame);
        names.push_back(name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(Ref<SpriteFrame> frame, const std::string& name) {
    frames_[name] = std::move(frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it != frames_.end()) return it->second.get();
    reportMissingAsset(name, "no such sprite frame");
    return nullptr;
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = framesOfFile_.find(plist);
    if (it == framesOfFile_.end()) return;
    for (const std::string& name : it->second) frames_.erase(name);
    framesOfFile_.erase(it);
}

}  // namespace engine
