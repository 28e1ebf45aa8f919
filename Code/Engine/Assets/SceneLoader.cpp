/*
 * Turns scene JSON into a Core::Scene in two passes. LoadByName leads to LoadFile, then LoadText,
 * which parses the text and hands its object list to a Builder. The Builder walks the list depth
 * first, creating each object, then its components, then its children. Work that has to wait for
 * the whole tree is queued in one shared fixups list and run at the end. BuildObject sends a
 * single template through the same Builder, into a scene that already exists. Malformed input ends
 * the walk with a LoadError naming the file and the place in it.
 */
#include "Engine/Assets/SceneLoader.h"

#include <fstream>
#include <sstream>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Assets/TypeRegistry.h"

namespace Engine::Assets {

namespace {

// Binary mode keeps the bytes as they are on disk, without newline translation. The label, not the
// real path, names the file in the error. An empty file yields an empty string, which is left to
// the parser to judge.
std::string ReadFileText(const std::filesystem::path& file, const std::string& label) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LoadError(label, "", "", "cannot be opened");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// State of one build, shared by the scene file and the files it includes, so their fixups end up
// in the same list. It holds references only: the assets, folder and scene must outlive it. The
// callers fill the first four members by position, so their order matters.
struct Builder {
    const AssetDatabase& assets;
    const std::filesystem::path& root;
    Core::Scene& scene;
    std::vector<std::function<void()>> fixups;
    // A definition of its own (an object template): "./" starts at its root object and it
    // includes no files. Null for a scene file, whose "./" starts at the scene.
    bool standalone = false;
    Core::SceneObject* definitionRoot = nullptr;

    void Objects(const Json& list, Core::SceneObject* parent, const std::string& file, const std::string& where,
                 int depth) {
        if (!list.is_array()) throw LoadError(file, where, "", "expected a list of objects");
        for (size_t i = 0; i < list.size(); ++i) Object(list[i], parent, file, where, i, depth);
    }

    // Builds one entry of a list, or replaces it by the file it includes. Depth grows by one for
    // each level of children and for each include, so the limit also stops a file that includes
    // itself: depths 0 to 48 pass and 49 throws.
    void Object(const Json& j, Core::SceneObject* parent, const std::string& file, const std::string& where, size_t index,
                int depth) {
        const std::string parentPath = parent ? parent->Path() : std::string();
        const std::string here = (where.empty() ? "" : where) + "[" + std::to_string(index) + "]";
        if (depth > 48) throw LoadError(file, here, "", "objects nested too deeply");
        if (!j.is_object()) throw LoadError(file, parentPath.empty() ? here : parentPath, "", "expected an object");
        if (auto inc = j.find("include"); inc != j.end()) {
            // Other keys beside the include would never be read, so they are refused instead of
            // being silently dropped.
            if (j.size() != 1) throw LoadError(file, here, "include", "an include stands alone");
            if (!inc->is_string()) throw LoadError(file, here, "include", "expected a file name");
            if (standalone) throw LoadError(file, here, "include", "a template includes no files");
            const std::string name = inc->get<std::string>();
            // Gives the same form of label as LoadFile does for files below the scenes folder:
            // "Shared/Splash.json" is reported as "Scenes/Shared/Splash.json".
            const std::string label = (std::filesystem::path("Scenes") / name).generic_string();
            const Json doc = ParseJson(ReadFileText(root / name, label), label);
            // The included objects hang under the parent of the include entry itself, so an
            // include adds no level to the scene tree. The position restarts at "" because errors
            // now refer to the other file.
            if (doc.is_array())
                Objects(doc, parent, label, "", depth + 1);
            else
                Object(doc, parent, label, "", 0, depth + 1);
            return;
        }
        auto nameIt = j.find("name");
        if (nameIt == j.end() || !nameIt->is_string() || nameIt->get<std::string>().empty())
            throw LoadError(file, parentPath.empty() ? here : parentPath + "/" + here, "name", "every object needs a name");
        // Created before its fields are read: the path used in messages comes from the object, and
        // components and children need it to attach to.
        Core::SceneObject& obj = scene.CreateObject(nameIt->get<std::string>(), parent);
        // A parent is created before its children, so the first object made is the template's
        // root, and later ones leave it alone.
        if (standalone && !definitionRoot) definitionRoot = &obj;
        const std::string path = obj.Path();

        ReadContext ctx;
        ctx.file = file;
        ctx.object = path;
        ctx.assets = &assets;
        ctx.scene = &scene;
        ctx.root = definitionRoot;
        ctx.fixups = &fixups;
        // Whatever the reader leaves untouched keeps these values: an active object at the origin,
        // unrotated, at its natural size.
        bool active = true;
        Core::Vec3 position{}, scale{1, 1, 1};
        float rotation = 0;
        JsonReader reader(j, ctx);
        // These three keys are handled by hand in this method, so the reader is told of them
        // before Finish.
        reader.Reserve("name");
        reader.Reserve("components");
        reader.Reserve("children");
        reader("active", active)("position", position)("rotation", rotation)("scale", scale);
        reader.Finish();
        obj.GetTransform().SetLocalPosition(position);
        obj.GetTransform().SetLocalRotationZ(rotation);
        obj.GetTransform().SetLocalScale(scale);
        obj.SetActive(active);

        // Components are read while the object's children and later siblings do not exist yet. A
        // reference to one of those can only be resolved by a fixup.
        if (auto comps = j.find("components"); comps != j.end()) {
            if (!comps->is_array()) throw LoadError(file, path, "components", "expected a list");
            for (size_t c = 0; c < comps->size(); ++c) Component((*comps)[c], obj, file, path, c);
        }
        if (auto kids = j.find("children"); kids != j.end()) Objects(*kids, &obj, file, path, depth + 1);
    }

    // Looks the type up in the TypeRegistry, creates the component and lets the registered reader
    // fill it. It is attached only after Finish, so one that fails to read is destroyed without
    // ever reaching the object.
    void Component(const Json& j, Core::SceneObject& obj, const std::string& file, const std::string& path, size_t index) {
        const std::string where = path + " component " + std::to_string(index);
        if (!j.is_object()) throw LoadError(file, where, "", "expected a component object");
        auto typeIt = j.find("type");
        if (typeIt == j.end() || !typeIt->is_string()) throw LoadError(file, where, "type", "every component needs a type");
        const std::string type = typeIt->get<std::string>();
        const auto* entry = TypeRegistry::Instance().FindComponent(type);
        if (!entry) throw LoadError(file, path, "type", "unknown component type \"" + type + "\"");
        auto component = entry->create();
        ReadContext ctx;
        ctx.file = file;
        // From here on errors name the type instead of the index, in the form path#type.
        ctx.object = path + "#" + type;
        ctx.assets = &assets;
        ctx.scene = &scene;
        ctx.root = definitionRoot;
        ctx.fixups = &fixups;
        JsonReader reader(j, ctx);
        reader.Reserve("type");
        entry->read(*component, reader);
        reader.Finish();
        obj.AttachComponent(std::move(component));
    }
};

}  // namespace

SceneLoader::SceneLoader(const AssetDatabase& assets, std::filesystem::path scenesRoot)
    : assets(assets), root(std::move(scenesRoot)) {}

// "Game" becomes Game.json directly in the scenes folder. An empty name, or one with "/" or "..",
// throws before a path is formed, so a file in a subfolder can be included but not loaded by name.
std::unique_ptr<Core::Scene> SceneLoader::LoadByName(Core::Application& app, const std::string& name) const {
    if (name.empty() || name.find("..") != std::string::npos || name.find('/') != std::string::npos)
        throw LoadError(name, "", "", "not a scene name");
    return LoadFile(app, root / (name + ".json"));
}

std::unique_ptr<Core::Scene> SceneLoader::LoadFile(Core::Application& app, const std::filesystem::path& file) const {
    std::error_code ec;
    auto rel = std::filesystem::relative(file, root.parent_path(), ec);
    // The label is relative to the folder above the scenes folder: Data/Scenes/Game.json is
    // reported as "Scenes/Game.json". A file outside that folder would start with "..", so it
    // keeps its path as given, as does one for which no relative path can be found.
    const std::string label = ec || rel.empty() || rel.native().rfind("..", 0) == 0 ? file.generic_string()
                                                                                     : rel.generic_string();
    return LoadText(app, ReadFileText(file, label), label);
}

std::unique_ptr<Core::Scene> SceneLoader::LoadText(Core::Application& app, std::string_view text,
                                                   const std::string& label) const {
    const Json doc = ParseJson(text, label);
    if (!doc.is_object()) throw LoadError(label, "", "", "a scene file holds an object");
    // The file's stem is the default name, "Game" for "Scenes/Game.json"; a "name" field replaces
    // it.
    std::string name = std::filesystem::path(label).stem().string();
    if (auto n = doc.find("name"); n != doc.end()) {
        if (!n->is_string()) throw LoadError(label, "", "name", "expected a text");
        name = n->get<std::string>();
    }
    // A misspelt key such as "object" would otherwise load as an empty scene without a word, so
    // unknown keys throw before the scene is made.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "name" && it.key() != "objects") throw LoadError(label, "", it.key(), "unknown field");
    auto scene = std::make_unique<Core::Scene>(app, name);
    scene->BeginBuild();
    Builder b{assets, root, *scene, {}};
    // Without "objects" the scene is valid and empty.
    if (auto objs = doc.find("objects"); objs != doc.end()) b.Objects(*objs, nullptr, label, "", 0);
    // Runs only now that every object exists, whatever the order in the files. A fixup must not
    // queue another one: growing the vector would invalidate this loop.
    for (auto& f : b.fixups) f();
    return scene;
}

Core::SceneObject& SceneLoader::BuildObject(const AssetDatabase& assets, Core::Scene& scene, Core::SceneObject* parent,
                                            const Json& definition, const std::string& label) {
    // The Builder needs some folder to refer to, but uses it only for includes, which standalone
    // forbids.
    const std::filesystem::path noFolder;
    Builder b{assets, noFolder, scene, {}};
    b.standalone = true;
    // An include at the top would leave no root object to return. Those further down are refused
    // by Object.
    if (!definition.is_object() || definition.contains("include"))
        throw LoadError(label, "", "", "a template holds one object");
    b.Object(definition, parent, label, "", 0, 0);
    for (auto& f : b.fixups) f();
    // Set by now, since Object either created the root or threw.
    return *b.definitionRoot;
}

void SceneLoader::Install(Core::Application& app) const {
    app.SetSceneFactory([this](Core::Application& a, const std::string& name) { return LoadByName(a, name); });
}

}  // namespace Engine::Assets
