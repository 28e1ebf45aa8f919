/*
 * Parses the JSON text of a Tiled map into a TiledMap and answers lookups by name or id on the
 * result. ReadTiledMap checks the map's own members first, then reads properties, tilesets and
 * layers through Reader, whose methods descend from layer to chunk or object. Layers come last
 * because they depend on the map's size and its infinite flag. Reader stops at the first bad
 * member with a LoadError that names the file, the place and the member. The lookups return
 * pointers into the map's own vectors, so these hold only while the map stays in place and
 * unchanged.
 */
#include "Engine/World/TiledMap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "Engine/Assets/Fields.h"
#include "Engine/Assets/LoadError.h"

namespace Engine::World {

using Json = nlohmann::json;

// ---- Lookups ------------------------------------------------------------------------------

const TiledProperty* TiledProperties::Find(std::string_view name) const {
    for (const auto& p : items)
        if (p.name == name) return &p;
    return nullptr;
}

std::optional<bool> TiledProperties::Bool(std::string_view name) const {
    // A property of another type is answered like a missing one. Callers that must tell the two
    // apart ask Find first.
    if (const auto* p = Find(name); p && std::holds_alternative<bool>(p->value)) return std::get<bool>(p->value);
    return std::nullopt;
}

std::optional<int64_t> TiledProperties::Int(std::string_view name) const {
    if (const auto* p = Find(name); p && std::holds_alternative<int64_t>(p->value)) return std::get<int64_t>(p->value);
    return std::nullopt;
}

std::optional<double> TiledProperties::Float(std::string_view name) const {
    // A whole number is accepted too, so an int property of 3 reads as 3.0. The reverse does not
    // hold: Int gives nothing for a float property.
    if (const auto* p = Find(name)) {
        if (std::holds_alternative<double>(p->value)) return std::get<double>(p->value);
        if (std::holds_alternative<int64_t>(p->value)) return static_cast<double>(std::get<int64_t>(p->value));
    }
    return std::nullopt;
}

std::optional<std::string> TiledProperties::String(std::string_view name) const {
    if (const auto* p = Find(name); p && std::holds_alternative<std::string>(p->value))
        return std::get<std::string>(p->value);
    return std::nullopt;
}

std::optional<Core::Color> TiledProperties::Color(std::string_view name) const {
    // A colour property whose text was empty exists for Find but holds no colour, so it gives
    // nothing here.
    if (const auto* p = Find(name); p && std::holds_alternative<Core::Color>(p->value))
        return std::get<Core::Color>(p->value);
    return std::nullopt;
}

const TiledTile* TiledTileset::FindTile(int32_t id) const {
    for (const auto& t : tiles)
        if (t.id == id) return &t;
    return nullptr;
}

const TiledLayer* TiledLayer::Child(std::string_view childName) const {
    // Looks at direct children only, and the first of several layers with the same name wins.
    for (const auto& l : layers)
        if (l.name == childName) return &l;
    return nullptr;
}

const TiledLayer* TiledMap::Layer(std::string_view name) const {
    // Searches the top level only; a layer inside a group is reached through Child.
    for (const auto& l : layers)
        if (l.name == name) return &l;
    return nullptr;
}

const TiledTileset* TiledMap::TilesetOf(uint32_t gid) const {
    const uint32_t id = TiledGid::Id(gid);
    if (id == 0) return nullptr;
    const TiledTileset* best = nullptr;
    // The owner is the set with the highest first id that is not above the tile's id. With first
    // ids 1 and 17, id 20 belongs to the second set as its local tile 3. The list need not be
    // sorted for this.
    for (const auto& ts : tilesets)
        if (ts.firstGid <= id && (!best || ts.firstGid > best->firstGid)) best = &ts;
    if (!best) return nullptr;
    // Image collections may number their tiles sparsely; an image tileset counts them.
    const int64_t local = static_cast<int64_t>(id) - best->firstGid;
    // A collection owns an id only if it lists that tile, so a gap in its numbering gives null.
    if (best->image.empty()) return best->FindTile(static_cast<int32_t>(local)) ? best : nullptr;
    // With 4 tiles from first id 17, id 20 is local 3 and belongs to the set, while id 21 is local
    // 4 and belongs to none.
    return local < best->tileCount ? best : nullptr;
}

// ---- Reading ------------------------------------------------------------------------------

namespace {

// The checked access to JSON members that the whole reading goes through. It keeps only a
// reference to the label, so the label must outlive it.
struct Reader {
    const std::string& label;

    // Never returns, which lets the code after each check rely on what was checked.
    [[noreturn]] void Fail(const std::string& where, const std::string& member, const std::string& message) const {
        throw Assets::LoadError(label, where, member, message);
    }

    // Null means the member is absent; a member written as JSON null still gives a pointer. The
    // pointer leads into the parsed document and is valid only while that lives.
    const Json* Member(const Json& obj, const char* key) const {
        auto it = obj.find(key);
        return it == obj.end() ? nullptr : &*it;
    }

    // Without a fallback the member is required. The bounds are inclusive and must themselves fit
    // in 32 bits, because the result is narrowed to that size.
    int32_t Int(const Json& obj, const char* key, const std::string& where, std::optional<int32_t> fallback = {},
                int64_t low = std::numeric_limits<int32_t>::min(),
                int64_t high = std::numeric_limits<int32_t>::max()) const {
        const Json* j = Member(obj, key);
        if (!j) {
            // The fallback is returned as it is, without the range check.
            if (fallback) return *fallback;
            Fail(where, key, "required member is missing");
        }
        int64_t v = 0;
        if (j->is_number_integer()) {
            v = j->get<int64_t>();
        } else if (j->is_number_unsigned()) {
            const uint64_t u = j->get<uint64_t>();
            if (u > static_cast<uint64_t>(high)) Fail(where, key, "number out of range");
            v = static_cast<int64_t>(u);
        } else {
            Fail(where, key, "expected a whole number");
        }
        if (v < low || v > high) Fail(where, key, "number out of range");
        return static_cast<int32_t>(v);
    }

    double Number(const Json& obj, const char* key, const std::string& where, double fallback) const {
        const Json* j = Member(obj, key);
        if (!j) return fallback;
        // A JSON null is not a number, so it fails here and does not select the fallback.
        if (!j->is_number()) Fail(where, key, "expected a number");
        const double d = j->get<double>();
        if (!std::isfinite(d)) Fail(where, key, "expected a finite number");
        return d;
    }

    bool Bool(const Json& obj, const char* key, const std::string& where, bool fallback) const {
        const Json* j = Member(obj, key);
        if (!j) return fallback;
        if (!j->is_boolean()) Fail(where, key, "expected true or false");
        return j->get<bool>();
    }

    std::string Text(const Json& obj, const char* key, const std::string& where,
                     const std::string& fallback = {}) const {
        const Json* j = Member(obj, key);
        // Unlike the number and bool readers, this one treats null as missing.
        if (!j || j->is_null()) return fallback;
        if (!j->is_string()) Fail(where, key, "expected a text");
        return j->get<std::string>();
    }

    // Returns its argument, so it can serve as a bare check or inside an expression.
    const Json& Object(const Json& j, const std::string& where) const {
        if (!j.is_object()) Fail(where, "", "expected an object");
        return j;
    }

    // Leaves out untouched when the character is no hex digit.
    static bool HexDigit(char c, int& out) {
        if (c >= '0' && c <= '9')
            out = c - '0';
        else if (c >= 'a' && c <= 'f')
            out = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            out = c - 'A' + 10;
        else
            return false;
        return true;
    }

    // The editor writes colours as "#RRGGBB" or "#AARRGGBB"; an empty text is no colour.
    Core::Color ParseColor(const std::string& s, const std::string& where, const std::string& member) const {
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') Fail(where, member, "expected a colour \"#AARRGGBB\"");
        // The order is alpha, red, green, blue. Alpha starts at 255, so the six-digit form is
        // opaque.
        int bytes[4] = {255, 0, 0, 0};
        const size_t count = (s.size() - 1) / 2;
        for (size_t i = 0; i < count; ++i) {
            int hi = 0, lo = 0;
            if (!HexDigit(s[1 + 2 * i], hi) || !HexDigit(s[2 + 2 * i], lo))
                Fail(where, member, "expected a colour \"#AARRGGBB\"");
            // Three pairs shift by one to leave alpha alone, while four pairs fill from the front:
            // "#80FF0000" gives 128, 255, 0, 0.
            bytes[count == 4 ? i : i + 1] = hi * 16 + lo;
        }
        // Alpha moves to the end, so "#80FF0000" becomes red 1, green 0, blue 0 and alpha 128 /
        // 255, about 0.5.
        return {bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f, bytes[0] / 255.0f};
    }

    // Reads the custom properties of a map, layer, object or tile. A missing or null list gives an
    // empty set.
    TiledProperties Properties(const Json& obj, const std::string& where) const {
        TiledProperties out;
        const Json* list = Member(obj, "properties");
        if (!list || list->is_null()) return out;
        if (!list->is_array()) Fail(where, "properties", "expected a list of properties");
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string member = "properties[" + std::to_string(i) + "]";
            const Json& p = (*list)[i];
            if (!p.is_object()) Fail(where, member, "expected an object");
            TiledProperty prop;
            prop.name = Text(p, "name", where + " " + member);
            if (prop.name.empty()) Fail(where, member + ".name", "every property needs a name");
            // Find returns the first match, so a second property with the same name could never be
            // reached.
            if (out.Has(prop.name)) Fail(where, member + ".name", "property \"" + prop.name + "\" is given twice");
            // A property without a type is read as a string.
            prop.type = Text(p, "type", where, "string");
            const Json* value = Member(p, "value");
            const std::string valueMember = member + ".value";
            if (!value) Fail(where, valueMember, "required member is missing");
            if (prop.type == "bool") {
                if (!value->is_boolean()) Fail(where, valueMember, "expected true or false");
                prop.value = value->get<bool>();
            } else if (prop.type == "int" || prop.type == "object") {
                // An object reference is stored as its whole-number id, so Int reads it as well. A
                // value written as 3.0 is a float to the JSON library and is refused.
                if (!value->is_number_integer() && !value->is_number_unsigned())
                    Fail(where, valueMember, "expected a whole number");
                // The library keeps non-negative numbers unsigned, so a value from
                // 9223372036854775808 up would turn negative in the signed read below.
                if (value->is_number_unsigned() &&
                    value->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                    Fail(where, valueMember, "number out of range");
                prop.value = value->get<int64_t>();
            } else if (prop.type == "float") {
                if (!value->is_number()) Fail(where, valueMember, "expected a number");
                const double d = value->get<double>();
                if (!std::isfinite(d)) Fail(where, valueMember, "expected a finite number");
                prop.value = d;
            } else if (prop.type == "color") {
                if (!value->is_string()) Fail(where, valueMember, "expected a colour text");
                const std::string s = value->get<std::string>();
                // With an empty text the property keeps its name and type but gets no colour.
                if (!s.empty()) prop.value = ParseColor(s, where, valueMember);
            } else if (prop.type == "string" || prop.type == "file") {
                if (!value->is_string()) Fail(where, valueMember, "expected a text");
                prop.value = value->get<std::string>();
            } else if (prop.type != "class") {
                // Properties of type "class" pass by this check and are kept with their name and
                // type, without their value being read.
                Fail(where, member + ".type", "unknown property type \"" + prop.type + "\"");
            }
            out.items.push_back(std::move(prop));
        }
        return out;
    }

    // Gives the six bits a base64 character stands for, 0 to 63. The padding sign is not among
    // them; the caller handles it.
    static bool Base64Value(char c, uint32_t& out) {
        if (c >= 'A' && c <= 'Z')
            out = static_cast<uint32_t>(c - 'A');
        else if (c >= 'a' && c <= 'z')
            out = static_cast<uint32_t>(c - 'a' + 26);
        else if (c >= '0' && c <= '9')
            out = static_cast<uint32_t>(c - '0' + 52);
        else if (c == '+')
            out = 62;
        else if (c == '/')
            out = 63;
        else
            return false;
        return true;
    }

    // Collects six bits per character and takes out a byte whenever eight are there. "AQID" has
    // the values 0, 16, 8, 3 and gives the bytes 1, 2, 3.
    std::vector<uint8_t> DecodeBase64(const std::string& text, const std::string& where) const {
        std::vector<uint8_t> bytes;
        // Four characters carry three bytes. This is only a reservation, so line breaks in the
        // text do no harm.
        bytes.reserve(text.size() / 4 * 3);
        uint32_t buffer = 0;
        int bits = 0;
        size_t padding = 0;
        for (char c : text) {
            if (c == '\n' || c == '\r' || c == ' ' || c == '\t') continue;
            if (c == '=') {
                ++padding;
                continue;
            }
            uint32_t v = 0;
            // Once a padding sign has been seen, only more padding or white space may follow.
            if (padding > 0 || !Base64Value(c, v)) Fail(where, "data", "not valid base64");
            // Old bits fall off the top of the unsigned buffer. At most six of them are still
            // waiting at this point, so the twelve that matter always fit.
            buffer = (buffer << 6) | v;
            bits += 6;
            if (bits >= 8) {
                bits -= 8;
                bytes.push_back(static_cast<uint8_t>((buffer >> bits) & 0xFF));
            }
        }
        // Fewer than eight leftover bits make no byte; Gids compares the resulting length with the
        // number of cells.
        return bytes;
    }

    // Turns either form of layer data into one id per cell. The ids stay raw, with their flag
    // bits, which TiledGid::Id removes at lookup.
    std::vector<uint32_t> Gids(const Json& holder, int64_t cells, const std::string& encoding,
                               const std::string& where) const {
        const Json* data = Member(holder, "data");
        if (!data) Fail(where, "data", "required member is missing");
        std::vector<uint32_t> gids;
        if (encoding.empty() || encoding == "csv") {
            if (!data->is_array()) Fail(where, "data", "expected a list of tile ids");
            // The count must match exactly, since a shorter or longer list would no longer line up
            // with the cells.
            if (static_cast<int64_t>(data->size()) != cells)
                Fail(where, "data",
                     "holds " + std::to_string(data->size()) + " tile ids for " + std::to_string(cells) + " cells");
            gids.resize(static_cast<size_t>(cells));
            for (size_t i = 0; i < data->size(); ++i) {
                const Json& g = (*data)[i];
                // The sign is checked before the unsigned read below, where -1 would become a huge
                // number.
                if (!g.is_number_unsigned() && !(g.is_number_integer() && g.get<int64_t>() >= 0))
                    Fail(where, "data[" + std::to_string(i) + "]", "expected a tile id");
                const uint64_t v = g.get<uint64_t>();
                if (v > std::numeric_limits<uint32_t>::max())
                    Fail(where, "data[" + std::to_string(i) + "]", "tile id out of range");
                gids[i] = static_cast<uint32_t>(v);
            }
        } else if (encoding == "base64") {
            if (!data->is_string()) Fail(where, "data", "expected base64 text");
            const auto bytes = DecodeBase64(data->get<std::string>(), where);
            if (static_cast<int64_t>(bytes.size()) != cells * 4)
                Fail(where, "data",
                     "holds " + std::to_string(bytes.size() / 4) + " tile ids for " + std::to_string(cells) + " cells");
            gids.resize(static_cast<size_t>(cells));
            // Each id is four bytes, lowest first: 20, 1, 0, 0 gives 20 + 256 = 276. Shifting
            // makes the result independent of the machine's byte order, and the casts keep the top
            // byte out of the sign bit of an int.
            for (size_t i = 0; i < gids.size(); ++i)
                gids[i] = static_cast<uint32_t>(bytes[4 * i]) | static_cast<uint32_t>(bytes[4 * i + 1]) << 8 |
                          static_cast<uint32_t>(bytes[4 * i + 2]) << 16 | static_cast<uint32_t>(bytes[4 * i + 3]) << 24;
        } else {
            Fail(where, "encoding", "unknown encoding \"" + encoding + "\"");
        }
        return gids;
    }

    TiledChunk Chunk(const Json& j, const std::string& encoding, const std::string& where) const {
        Object(j, where);
        TiledChunk c;
        // No lower bound is given, so a chunk may lie at negative columns and rows.
        c.x = Int(j, "x", where);
        c.y = Int(j, "y", where);
        c.width = Int(j, "width", where, {}, 1, std::numeric_limits<int32_t>::max());
        c.height = Int(j, "height", where, {}, 1, std::numeric_limits<int32_t>::max());
        // Multiplied in 64 bits, because 65536 by 65536 cells already passes the 32-bit range.
        const int64_t cells = static_cast<int64_t>(c.width) * c.height;
        if (cells > MaxTiledLayerCells)
            Fail(where, "width", "a chunk of " + std::to_string(cells) + " cells is too large");
        // The last cell's column and row must still be 32-bit numbers.
        if (static_cast<int64_t>(c.x) + c.width - 1 > std::numeric_limits<int32_t>::max() ||
            static_cast<int64_t>(c.y) + c.height - 1 > std::numeric_limits<int32_t>::max())
            Fail(where, "x", "the chunk reaches past the largest cell");
        c.gids = Gids(j, cells, encoding, where);
        return c;
    }

    void TileLayerData(const Json& j, TiledLayer& layer, const TiledMap& map, const std::string& where) const {
        const std::string encoding = Text(j, "encoding", where);
        const std::string compression = Text(j, "compression", where);
        // Checked before any data is read, so packed bytes are not taken for tile ids.
        if (!compression.empty())
            Fail(where, "compression",
                 "compressed layer data (\"" + compression +
                     "\") is not supported: save the map with CSV or uncompressed base64");
        if (map.infinite) {
            const Json* chunks = Member(j, "chunks");
            // A layer of an infinite map that has no chunks is simply empty.
            if (!chunks) return;
            if (!chunks->is_array()) Fail(where, "chunks", "expected a list of chunks");
            for (size_t i = 0; i < chunks->size(); ++i)
                layer.chunks.push_back(Chunk((*chunks)[i], encoding, where + " chunk " + std::to_string(i)));
            return;
        }
        // The layer of a finite map becomes a single chunk of the map's size, so tile data is held
        // as chunks for both kinds of map.
        TiledChunk c;
        // The layer may leave out its size and then takes the map's. ReadTiledMap has already
        // limited the number of cells for a finite map.
        c.width = Int(j, "width", where, map.width, 1, std::numeric_limits<int32_t>::max());
        c.height = Int(j, "height", where, map.height, 1, std::numeric_limits<int32_t>::max());
        if (c.width != map.width || c.height != map.height)
            Fail(where, "width", "a layer of a finite map has the map's size");
        c.gids = Gids(j, static_cast<int64_t>(c.width) * c.height, encoding, where);
        layer.chunks.push_back(std::move(c));
    }

    std::vector<Core::Vec2> Points(const Json& list, const std::string& where, const char* member) const {
        if (!list.is_array()) Fail(where, member, "expected a list of points");
        std::vector<Core::Vec2> out;
        out.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& p = list[i];
            if (!p.is_object()) Fail(where, std::string(member) + "[" + std::to_string(i) + "]", "expected a point");
            // A coordinate that is left out counts as 0.
            out.emplace_back(static_cast<float>(Number(p, "x", where, 0)),
                             static_cast<float>(Number(p, "y", where, 0)));
        }
        return out;
    }

    TiledObject ObjectOf(const Json& j, const std::string& where) const {
        Object(j, where);
        TiledObject o;
        o.id = Int(j, "id", where, 0);
        o.name = Text(j, "name", where);
        // The "class" member wins and "type" stands in when it is missing or null. Both are read
        // either way, so a "type" that is not a text fails even beside a good "class".
        o.className = Text(j, "class", where, Text(j, "type", where));
        // Errors from here on name the object, or its id when it has no name, as in object #12.
        const std::string here =
            where + " object " + (o.name.empty() ? "#" + std::to_string(o.id) : "\"" + o.name + "\"");
        o.x = Number(j, "x", here, 0);
        o.y = Number(j, "y", here, 0);
        o.width = Number(j, "width", here, 0);
        o.height = Number(j, "height", here, 0);
        o.point = Bool(j, "point", here, false);
        o.ellipse = Bool(j, "ellipse", here, false);
        // A shape that is not given leaves its list of points empty.
        if (const Json* p = Member(j, "polygon")) o.polygon = Points(*p, here, "polygon");
        if (const Json* p = Member(j, "polyline")) o.polyline = Points(*p, here, "polyline");
        o.properties = Properties(j, here);
        return o;
    }

    // Reads one layer and, for a group, everything below it. The parent is the path of the
    // enclosing groups with a closing slash, and it serves only for error messages.
    TiledLayer Layer(const Json& j, const TiledMap& map, const std::string& parent, size_t index) const {
        // Names the layer by position until its name is known: the third layer in the group
        // "Rooms" is first "Rooms/layers[2]", then "Rooms/Walls".
        const std::string fallback = parent + "layers[" + std::to_string(index) + "]";
        Object(j, fallback);
        TiledLayer layer;
        layer.name = Text(j, "name", fallback);
        const std::string where = "layer \"" + (parent.empty() ? "" : parent) + layer.name + "\"";
        const std::string type = Text(j, "type", where);
        layer.id = Int(j, "id", where, 0);
        layer.className = Text(j, "class", where);
        layer.visible = Bool(j, "visible", where, true);
        layer.properties = Properties(j, where);
        if (type == "tilelayer") {
            layer.kind = TiledLayer::Kind::Tiles;
            TileLayerData(j, layer, map, where);
        } else if (type == "objectgroup") {
            layer.kind = TiledLayer::Kind::Objects;
            const Json* objects = Member(j, "objects");
            if (objects) {
                if (!objects->is_array()) Fail(where, "objects", "expected a list of objects");
                for (size_t i = 0; i < objects->size(); ++i) layer.objects.push_back(ObjectOf((*objects)[i], where));
            }
        } else if (type == "group") {
            layer.kind = TiledLayer::Kind::Group;
            const Json* children = Member(j, "layers");
            if (children) {
                if (!children->is_array()) Fail(where, "layers", "expected a list of layers");
                // The children keep their order from the file, and each gets this group's name
                // added to its path.
                for (size_t i = 0; i < children->size(); ++i)
                    layer.layers.push_back(Layer((*children)[i], map, parent + layer.name + "/", i));
            }
        } else if (type == "imagelayer") {
            // Only the common members above are kept for an image layer.
            layer.kind = TiledLayer::Kind::Image;
        } else {
            // A missing type arrives here as an empty text.
            Fail(where, "type", "unknown layer type \"" + type + "\"");
        }
        return layer;
    }

    TiledTileset Tileset(const Json& j, size_t index) const {
        const std::string fallback = "tilesets[" + std::to_string(index) + "]";
        Object(j, fallback);
        if (Member(j, "source"))
            Fail(fallback, "source",
                 "external tilesets are not supported: embed the tileset in the map (Map > Embed Tileset)");
        TiledTileset ts;
        ts.name = Text(j, "name", fallback);
        const std::string where = "tileset \"" + ts.name + "\"";
        // Passing all bits set through Id gives the largest possible tile id, used here as the
        // upper bound. The lower bound is 1 because 0 means an empty cell.
        ts.firstGid = static_cast<uint32_t>(Int(j, "firstgid", where, {}, 1, TiledGid::Id(0xFFFFFFFFu)));
        ts.tileCount = Int(j, "tilecount", where, 0, 0, MaxTiledTilesetTiles);
        ts.image = Text(j, "image", where);
        if (const Json* tiles = Member(j, "tiles")) {
            if (!tiles->is_array()) Fail(where, "tiles", "expected a list of tiles");
            // Remembers the ids met so far, which finds a repeat without searching the list for
            // every tile.
            std::unordered_set<int32_t> seen;
            for (size_t i = 0; i < tiles->size(); ++i) {
                const std::string tileWhere = where + " tiles[" + std::to_string(i) + "]";
                const Json& t = Object((*tiles)[i], tileWhere);
                TiledTile tile;
                tile.id = Int(t, "id", tileWhere, {}, 0, TiledGid::Id(0xFFFFFFFFu));
                if (!seen.insert(tile.id).second)
                    Fail(tileWhere, "id", "tile " + std::to_string(tile.id) + " is given twice");
                tile.className = Text(t, "class", tileWhere, Text(t, "type", tileWhere));
                tile.image = Text(t, "image", tileWhere);
                tile.properties = Properties(t, tileWhere);
                ts.tiles.push_back(std::move(tile));
            }
        }
        // Only a tileset cut from one picture is held to its tile count. A collection may skip
        // numbers, so its ids can be higher than the count.
        if (!ts.image.empty()) {
            for (const auto& t : ts.tiles)
                if (t.id >= ts.tileCount)
                    Fail(where, "tiles",
                         "tile " + std::to_string(t.id) + " lies past the tileset's " + std::to_string(ts.tileCount) +
                             " tiles");
        }
        // Ids past the last tile of the set must stay within the 28 bits of a tile id.
        int64_t count = ts.tileCount;
        // A sparse collection reaches further than its count: tiles 0 and 9 occupy ten ids
        // although there are two of them.
        for (const auto& t : ts.tiles) count = std::max<int64_t>(count, int64_t{t.id} + 1);
        // With first id 17 and ten ids the last one is 26. The sum is made in 64 bits so that it
        // cannot wrap before the comparison.
        if (static_cast<int64_t>(ts.firstGid) + count - 1 > static_cast<int64_t>(TiledGid::Id(0xFFFFFFFFu)))
            Fail(where, "firstgid", "tile ids out of range");
        return ts;
    }
};

}  // namespace

// The label serves error messages and is also stored in the map, where relative picture paths
// start from its folder.
TiledMap ReadTiledMap(std::string_view text, const std::string& label) {
    const Json doc = Assets::ParseJson(text, label);
    const Reader r{label};
    if (!doc.is_object()) r.Fail("", "", "a map file holds an object");
    TiledMap map;
    map.label = label;
    // A file that does not state its type is taken for a map; a file that states another type is
    // refused.
    const std::string type = r.Text(doc, "type", "", "map");
    if (type != "map") r.Fail("", "type", "not a map (type \"" + type + "\")");
    map.orientation = r.Text(doc, "orientation", "");
    if (map.orientation != "isometric")
        r.Fail("", "orientation", "the academy's grid is isometric; this map is \"" + map.orientation + "\"");
    map.infinite = r.Bool(doc, "infinite", "", false);
    // An infinite map may give 0 here, since its chunks carry their own sizes.
    map.width = r.Int(doc, "width", "", {}, map.infinite ? 0 : 1, std::numeric_limits<int32_t>::max());
    map.height = r.Int(doc, "height", "", {}, map.infinite ? 0 : 1, std::numeric_limits<int32_t>::max());
    // An infinite map is not limited here; Chunk applies the same limit to each chunk.
    if (!map.infinite && static_cast<int64_t>(map.width) * map.height > MaxTiledLayerCells)
        r.Fail("", "width",
               "a map of " + std::to_string(static_cast<int64_t>(map.width) * map.height) + " cells is too large");
    // At least 1 and at most 65536 pixels. LoadedMap::Build later uses the tile width as pixels
    // per unit, where 0 would be of no use.
    map.tileWidth = r.Int(doc, "tilewidth", "", {}, 1, 1 << 16);
    map.tileHeight = r.Int(doc, "tileheight", "", {}, 1, 1 << 16);
    map.properties = r.Properties(doc, "");
    if (const Json* sets = r.Member(doc, "tilesets")) {
        if (!sets->is_array()) r.Fail("", "tilesets", "expected a list of tilesets");
        for (size_t i = 0; i < sets->size(); ++i) map.tilesets.push_back(r.Tileset((*sets)[i], i));
    }
    // Tilesets must not share a first id, or a tile would belong to two of them.
    std::vector<uint32_t> firsts;
    // The first ids are copied so that sorting leaves the tilesets in file order. Sorted, equal
    // ids stand side by side: 1, 17, 1 becomes 1, 1, 17, and the first pair is found.
    for (const auto& ts : map.tilesets) firsts.push_back(ts.firstGid);
    std::sort(firsts.begin(), firsts.end());
    if (std::adjacent_find(firsts.begin(), firsts.end()) != firsts.end())
        r.Fail("", "tilesets", "two tilesets share their first id");
    if (const Json* layers = r.Member(doc, "layers")) {
        if (!layers->is_array()) r.Fail("", "layers", "expected a list of layers");
        // Passes the map while it is still being filled; its size and infinite flag, which the
        // layers read, are already set.
        for (size_t i = 0; i < layers->size(); ++i) map.layers.push_back(r.Layer((*layers)[i], map, "", i));
    }
    return map;
}

}  // namespace Engine::World
