/*
 * Reads the ".yaml" files below a content root into one table and turns them, on request, into
 * scenes, templates and data assets. Content::Open parses and sorts the files by kind; templates
 * and assets are loaded at first use and then kept. An object goes through two phases: Expand lays
 * out its templates as plain nodes, then Build creates the objects and queues their fields, which
 * are read once all objects of the call exist, so that references can point anywhere in the tree.
 * Copies of live objects follow the same create-then-read order. The loaders share the state
 * behind S(), which Open fills and Close empties.
 */
#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/canvas/rect_transform.h"
#include "engine/content/content.h"
#include "engine/content/data_asset.h"
#include "engine/content/resources.h"
#include "engine/content/yaml.h"
#include "engine/core/archive.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// Put before each path given to Resources, so "items/sword" there is the content path
// "resources/items/sword".
constexpr std::string_view kResources = "resources/";

// An Asset file holds one asset, found by the file's path; an Assets file holds a list, whose
// items are found as "path#name".
enum class FileKind { Project, Scene, Asset, Assets, Template };

struct File {
  FileKind kind;
  std::string path;  // content path: relative, without ".yaml"
  Node node;
};

struct State {
  // Set at the very end of Open, so a file that fails to parse leaves the content closed.
  bool open = false;
  std::filesystem::path root;
  std::map<std::string, File> files;  // by content path, in path order
  // Names as the project lists them; Content::Check is where they are compared with the scene
  // files.
  std::vector<std::string> scenes;
  std::set<std::string> tags{"Untagged", "Player", "Enemy", "MainCamera", "Respawn", "Finish", "EditorOnly"};
  std::vector<std::string> layers;
  // An item of a list file has its "#name" in the key. The entry appears before the asset's fields
  // are read, see LoadAsset.
  std::map<std::string, std::shared_ptr<DataAsset>> assets;  // loaded, by asset path
  // Pointers from FindTemplate point into this map and end with Content::Close.
  std::map<std::string, std::unique_ptr<Template>> templates;
  std::vector<std::string> expanding;  // templates being expanded, to find cycles
  // Nonzero once the stage that unloads assets is registered. Close leaves it alone, so opening
  // content again does not register a second one.
  int resetStage = 0;
};

State& S() {
  static State state;
  return state;
}

// Kept apart from State so that rules survive Close and a later Open.
std::vector<std::pair<std::string, Content::Rule>>& Rules() {
  static std::vector<std::pair<std::string, Content::Rule>> rules;
  return rules;
}

/// The expanded tree's own key on an instance's root: the templates that its template is built on.
constexpr const char* kTemplatesWithin = "templates within";

// The keys a file may write on an object. kTemplatesWithin is not among them: Expand adds it after
// the check, and a file that wrote it would be refused.
const std::set<std::string_view> kObjectKeys{"name",     "tag",   "layer",    "active",     "position",
                                             "rotation", "scale", "template", "components", "children"};

// With the root "/game/content", the file "/game/content/enemies/orc.yaml" becomes "enemies/orc".
// The suffix is cut by length without a test, so callers must pass ".yaml" files, as Open does.
// The generic form keeps '/' as separator on every platform.
std::string ContentPath(const std::filesystem::path& root, const std::filesystem::path& file) {
  std::string relative = std::filesystem::relative(file, root).generic_string();
  return relative.substr(0, relative.size() - std::string_view(".yaml").size());
}

// The table is emptied first, so code that runs during the unload finds no entry for a dying
// asset. All assets are disabled before the first is destroyed, and the local map holds their
// shared pointers until both passes are over.
void UnloadAssets() {
  auto assets = std::move(S().assets);
  S().assets.clear();
  for (auto& [path, asset] : assets) Assets::Disable(*asset);
  for (auto& [path, asset] : assets) Destroy(asset.get(), true);
}

// --- templates ---

void CheckObjectKeys(const Node& object) {
  if (!object.IsMapping()) object.Fail("expected an object (a mapping)");
  for (const auto& [key, value] : object.entries()) {
    if (!kObjectKeys.count(key)) value.Fail(fmt::format("unknown object key '{}'", key));
  }
}

// The first child of that name wins. A child with no name, or with a name that is not a scalar,
// never matches.
Node* FindChild(Node& children, const std::string& name) {
  for (Node& child : children.items()) {
    const Node* childName = child.Find("name");
    if (childName && childName->IsScalar() && childName->scalar() == name) return &child;
  }
  return nullptr;
}

Node Expand(const Node& object);

/// Lays the overrides of `object` over the expanded template tree `base`.
void Override(Node& base, const Node& object) {
  // Components and children are merged into the base; any other key replaces the template's value
  // whole. Overriding values carry their own source location, which later decides where their
  // references start.
  for (const auto& [key, value] : object.entries()) {
    // Only Expand passes an object with this key, and it has already set the key on the base.
    if (key == "template") continue;
    if (key == "components") {
      if (!value.IsSequence()) value.Fail("components are a list");
      Node* components = base.Find("components");
      // The new list takes the location of the override, as the template has no list of its own to
      // point to.
      if (!components) components = &base.Set("components", Node::Sequence(value.location()));
      for (const Node& component : value.items()) {
        const Node* type = component.Find("type");
        if (!type) component.Fail("a component needs a type");
        // "Type#N" names the N-th component of the type, and adds it where the tree has one fewer.
        std::string typeName = type->AsString();
        // Zero stands for "no number given".
        int nth = 0;
        if (const size_t hash = typeName.rfind('#'); hash != std::string::npos) {
          const std::string digits = typeName.substr(hash + 1);
          // At most three digits, which keeps std::stoi within range.
          if (digits.empty() || digits.size() > 3 ||
              digits.find_first_not_of("0123456789") != std::string::npos)
            type->Fail(fmt::format("'{}' is no type and number", typeName));
          nth = std::stoi(digits);
          typeName.resize(hash);
        }
        Node* existing = nullptr;
        int seen = 0;
        for (Node& c : components->items()) {
          const Node* t = c.Find("type");
          if (!t || t->scalar() != typeName) continue;
          ++seen;
          // Without a number each match replaces the one before, so the last component of the type
          // is changed. With a number only that match is taken, while the count goes on for the
          // checks below.
          if (nth == 0 || seen == nth) existing = &c;
        }
        // If the tree has two "Light" entries, "Light#2" changes the second, "Light#3" adds a
        // third, and "Light#4" fails because a gap would be left.
        if (existing) {
          for (const auto& [field, fieldValue] : component.entries()) {
            // The type is passed over since it may still carry its "#N"; the existing entry
            // already has the plain name.
            if (field != "type") existing->Set(field, fieldValue);
          }
        } else if (nth == 0 || nth == seen + 1) {
          Node added = component;
          // Stored without "#N", because Build looks the type up in the registry by this text.
          added.Set("type", Node::Scalar(typeName, false, type->location()));
          components->Append(std::move(added));
        } else {
          type->Fail(fmt::format("the tree has {} of '{}', so '{}' cannot be added", seen, typeName,
                                 type->AsString()));
        }
      }
    } else if (key == "children") {
      if (!value.IsSequence()) value.Fail("children are a list");
      Node* children = base.Find("children");
      if (!children) children = &base.Set("children", Node::Sequence(value.location()));
      for (const Node& child : value.items()) {
        const Node* name = child.Find("name");
        // A child that names a template is always a new object, even if the base has a child of
        // the same name. Without a template, an equal name means changes to the existing child.
        Node* existing = name && !child.Find("template") ? FindChild(*children, name->AsString()) : nullptr;
        if (existing) {
          // This child goes to Override as written, so its keys are checked here; on the other
          // path Expand does the check.
          CheckObjectKeys(child);
          Override(*existing, child);
        } else {
          children->Append(Expand(child));
        }
      }
    } else {
      base.Set(key, value);
    }
  }
}

/// An object node with every template it names laid out in full.
Node Expand(const Node& object) {
  CheckObjectKeys(object);
  Node result = Node::Mapping(object.location());
  if (const Node* templateName = object.Find("template")) {
    // Loading the template expands it in turn, so the recursion runs through LoadTemplate, which
    // also stops cycles.
    const Template* base = Content::FindTemplate(templateName->AsString());
    if (!base) templateName->Fail(fmt::format("no template '{}'", templateName->AsString()));
    // A copy of a tree that is already laid out; the overrides below must not reach the shared
    // template.
    result = base->node();
    // The instance remembers which template file its own references are relative to, and the files of
    // the templates that one is built on, whose references are relative to the same root.
    if (const Node* inner = result.Find("template")) {
      // Say C is built on B and B on A. C's own tree then has the template B and the list [A]; an
      // instance of C gets the template C and the list [B, A]. The inner name has to be read
      // before the "template" key is overwritten below.
      Node within = Node::Sequence(inner->location());
      within.Append(*inner);
      if (const Node* deeper = result.Find(kTemplatesWithin))
        for (const Node& name : deeper->items()) within.Append(name);
      result.Set(kTemplatesWithin, std::move(within));
    }
    result.Set("template", *templateName);
    Override(result, object);
    return result;
  }
  for (const auto& [key, value] : object.entries()) {
    if (key == "children") {
      if (!value.IsSequence()) value.Fail("children are a list");
      Node children = Node::Sequence(value.location());
      // A plain object may still have children that name templates, so the expansion goes down
      // through them.
      for (const Node& child : value.items()) children.Append(Expand(child));
      result.Set("children", std::move(children));
    } else {
      result.Set(key, value);
    }
  }
  return result;
}

// --- instantiation ---

struct Made {
  // One record per object that Build creates, parents before children. TreeResolver searches the
  // records to find where a reference starts.
  SceneObject* object;
  // Not owned: it points into the expanded tree, which the caller keeps alive during the call.
  const Node* node;
  std::string scopeFile;  // the file whose references resolve against this object's tree
  // Null for a scene's object that is outside any template instance; its references start at the
  // scene's root objects.
  SceneObject* scopeRoot;
  std::vector<std::string> innerScopeFiles;  // files of the templates that the template is built on

  // File names are compared as text, so both sides must spell them the same way: the content root,
  // the content path and ".yaml".
  bool IsScopeOf(const std::string& file) const {
    return scopeFile == file ||
           std::find(innerScopeFiles.begin(), innerScopeFiles.end(), file) != innerScopeFiles.end();
  }
};

// Turns the reference text of a field into a handle. "/Body/Gun#2" is the second component of the
// field's type on that object, "./Gun" starts at the object that holds the field, and
// "items/sword" is an asset. A name that leads nowhere is an error at the text's own location.
class TreeResolver : public ReferenceResolver {
 public:
  TreeResolver(std::vector<Made>& made, Scene* scene) : m_Made(made), m_Scene(scene) {}
  // The object whose component is being read. InstantiateNodes sets it anew before each component,
  // since both "." and the search upwards start here.
  SceneObject* owner = nullptr;

  ObjectHandle Resolve(const Node& stored, const RefTarget& expected) override {
    const std::string& text = stored.AsString();
    // An empty text is an empty reference and no error.
    if (text.empty()) return {};
    if (text[0] == '/' || text[0] == '.') {
      const auto [path, nth] = SplitComponentIndex(text);
      return Pick(FindObject(stored, path), stored, expected, nth);
    }
    // May load the asset now, and through its fields further assets.
    DataAsset* asset = Content::FindAsset(text);
    if (!asset) stored.Fail(fmt::format("no asset '{}'", text));
    if (!expected.isInstance(*asset))
      stored.Fail(fmt::format("the asset '{}' is not of the field's type", text));
    return asset->handle();
  }
  // Only a data asset with a path can be written as text; any other object, or none at all,
  // becomes null.
  Node Store(ObjectHandle handle) override {
    Object* object = Object::Find(handle);
    auto* asset = dynamic_cast<DataAsset*>(object);
    return asset && !asset->assetPath().empty() ? Node::Scalar(asset->assetPath(), true) : Node::Null();
  }

 private:
  // The starting point depends on the file that the text was written in, not on where the object
  // ended up. A template's "/Gun" starts at the root of the instance, while "/Player" written in a
  // scene as an override on that same instance starts at the scene's roots.
  SceneObject* FindObject(const Node& stored, const std::string& text) {
    const std::string* file = stored.location().file.get();
    std::string_view path = text;
    SceneObject* base = nullptr;
    if (path[0] == '.') {
      base = owner;
      path.remove_prefix(1);
      // The slash is optional, so "." alone is the owner itself and "./Gun" is a child of it.
      if (!path.empty() && path[0] == '/') path.remove_prefix(1);
    } else {
      path.remove_prefix(1);
      // The nearest template instance, above the field's object, of the file the text came from.
      for (SceneObject* at = owner; at && !base; at = at->ParentObject()) {
        for (const Made& made : m_Made) {
          // An object inside an instance shares the scope file of its root, so the comparison with
          // scopeRoot is what singles out the root itself.
          if (made.object == at && made.scopeRoot == at && file && made.IsScopeOf(*file)) base = at;
        }
      }
      if (!base) {
        // A scene's own reference: the first name is a root object of the scene.
        size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        if (m_Scene) {
          for (SceneObject* root : m_Scene->rootObjects()) {
            if (root->name() == rootName) base = root;
          }
        }
        // Finds roots made in this call when there is no scene, or when the scene has no root of
        // that name.
        for (const Made& made : m_Made) {
          if (!base && !made.object->ParentObject() && made.object->name() == rootName) base = made.object;
        }
        if (!base) stored.Fail(fmt::format("no object '{}'", text));
        // "/Player/Body/Gun" leaves "Body/Gun" to look for below Player; "/Player" leaves nothing
        // and means the root object. In a template the root's name is not part of the path.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
      }
    }
    if (path.empty()) return base;
    Transform* found = base->transform().Find(path);
    if (!found) stored.Fail(fmt::format("no object '{}'", text));
    return &found->sceneObject();
  }

  /// "path#N" names the N-th component of the field's type on the object; a plain path the first.
  static std::pair<std::string, int> SplitComponentIndex(const std::string& text) {
    // "/Gun#2" gives "/Gun" and 2. When the part after the last '#' is empty, is no number or has
    // more than three digits, the whole text is the path and the index is 1.
    const size_t hash = text.rfind('#');
    if (hash == std::string::npos || hash + 1 == text.size()) return {text, 1};
    const std::string digits = text.substr(hash + 1);
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 3) return {text, 1};
    return {text.substr(0, hash), std::stoi(digits)};
  }

  // A field that accepts the object itself gets it before any component is tried. Otherwise the
  // components are counted in the object's order, and only those of the field's type count.
  ObjectHandle Pick(SceneObject* object, const Node& stored, const RefTarget& expected, int nth) {
    if (nth == 1 && expected.isInstance(*object)) return object->handle();
    int seen = 0;
    for (Component* component : object->components()) {
      if (expected.isInstance(*component) && ++seen == nth) return component->handle();
    }
    // Tells a number that is too high apart from an object with no match at all.
    if (seen > 0)
      stored.Fail(fmt::format("the object '{}' has only {} of the field's type", object->name(), seen));
    stored.Fail(fmt::format("the object '{}' has nothing of the field's type", object->name()));
  }

  // A reference to the caller's list, which has to outlive the resolver.
  std::vector<Made>& m_Made;
  // May be null: for assets, and for trees made outside a scene.
  Scene* m_Scene;
};

constexpr const char* kRectTransformType = "RectTransform";

// Entries of these types describe the transform that the object already has; Build does not add
// them as components.
bool IsTransformType(const std::string& type) { return type == "Transform" || type == kRectTransformType; }

// A number is used as it stands; a name gives its position in the project's list. With the layers
// Default, Water, UI, the name "UI" is 2.
int LayerOf(const Node& node) {
  if (node.TryInt()) return int(node.AsInt());
  const auto& layers = S().layers;
  auto it = std::find(layers.begin(), layers.end(), node.AsString());
  if (it == layers.end()) node.Fail(fmt::format("unknown layer '{}'", node.AsString()));
  return int(it - layers.begin());
}

// Creates one object and, by recursion, its children, but only queues component fields in
// `fields`: a reference may name an object that is not built yet. `inactiveRoot` and `rootIsScope`
// apply to the outermost object alone. `rootIsScope` says that the tree is a template made from
// its own file, so that "/" means this object.
SceneObject& Build(const Node& node, Transform* parent, Scene* scene, std::vector<Made>& made,
                   std::vector<std::pair<Component*, const Node*>>& fields, const std::string& scopeFile,
                   SceneObject* scopeRoot, bool inactiveRoot, bool rootIsScope) {
  const Node* nameNode = node.Find("name");
  const Node* components = node.Find("components");
  if (components && !components->IsSequence()) components->Fail("components are a list");
  // An entry of a transform type gives the object's own transform its type and fields.
  const Node* transformEntry = nullptr;
  // The transform's type is chosen when the object is created, so the entries have to be searched
  // before that.
  bool rectTransform = false;
  if (components) {
    for (const Node& component : components->items()) {
      const Node* typeName = component.IsMapping() ? component.Find("type") : nullptr;
      if (!typeName || !IsTransformType(typeName->AsString())) continue;
      if (transformEntry) typeName->Fail("an object has one transform");
      transformEntry = &component;
      rectTransform = typeName->AsString() == kRectTransformType;
    }
  }
  const std::string name = nameNode ? nameNode->AsString() : "Object";
  SceneObject& object =
      rectTransform ? SceneObject::CreateWith<RectTransform>(name, scene) : SceneObject::Create(name, scene);
  if (inactiveRoot) object.SetActive(false);
  if (parent) object.transform().SetParent(parent, false);
  std::string scope = scopeFile;
  // A root passed down from the parent stays in force. Without one, a template's outermost object
  // becomes the root and a scene's object has none.
  SceneObject* root = scopeRoot ? scopeRoot : (rootIsScope ? &object : nullptr);
  std::vector<std::string> innerScopes;
  if (const Node* templateName = node.Find("template")) {
    const Template* base = Content::FindTemplate(templateName->AsString());
    if (base) {
      // Has to match the text of ContentLoader::FileOf and of the parsed nodes' locations, since
      // scopes are compared as text.
      const std::string baseFile = (S().root / (base->path() + ".yaml")).string();
      // The root of a template being made from its own file stays that file's scope; the template it
      // is built on shares the root.
      if (rootIsScope) {
        // Making C, which is built on B, from its own file keeps C's file as scope and adds B's as
        // an inner one. A scene that places C takes the other branch: there the scope changes from
        // the scene's file to C's.
        innerScopes.push_back(baseFile);
      } else {
        scope = baseFile;
      }
      // An instance starts a new scope, so references written in its template do not reach past it
      // to an outer template's root.
      root = &object;
      if (const Node* within = node.Find(kTemplatesWithin)) {
        // Fields inherited from deeper templates still carry those files as their location;
        // without these entries their "/" references would miss this root.
        for (const Node& name : within->items())
          if (const Template* inner = Content::FindTemplate(name.AsString()))
            innerScopes.push_back((S().root / (inner->path() + ".yaml")).string());
      }
    }
  }
  // Recorded before the children are built, which keeps parents ahead of them in the list.
  made.push_back({&object, &node, scope, root, std::move(innerScopes)});
  if (const Node* tag = node.Find("tag")) {
    if (!S().tags.count(tag->AsString())) tag->Fail(fmt::format("unknown tag '{}'", tag->AsString()));
    object.setTag(tag->AsString());
  }
  if (const Node* layer = node.Find("layer")) object.setLayer(LayerOf(*layer));
  // Only false has an effect: "active: true" does not undo the state that `inactiveRoot` set
  // above.
  if (const Node* active = node.Find("active"); active && !active->AsBool()) object.SetActive(false);
  // The archive is used only to convert single values, so an empty mapping is enough and no
  // resolver is needed. It is static because it never changes.
  static const Node kNoFields = Node::Mapping();
  Archive archive = Archive::Reader(kNoFields, nullptr);
  Transform& transform = object.transform();
  if (const Node* position = node.Find("position")) {
    Vector3 value;
    archive.Read(*position, value);
    transform.setLocalPosition(value);
  }
  if (const Node* rotation = node.Find("rotation")) {
    Quaternion value;
    archive.Read(*rotation, value);
    transform.setLocalRotation(value);
  }
  if (const Node* scale = node.Find("scale")) {
    Vector3 value;
    archive.Read(*scale, value);
    transform.setLocalScale(value);
  }
  if (transformEntry) {
    if (transformEntry->Find("enabled"))
      transformEntry->Find("enabled")->Fail("a transform is always enabled");
    // Queued like a component, so its fields are read after the position, rotation and scale above
    // are set.
    fields.emplace_back(&transform, transformEntry);
  }
  if (components) {
    for (const Node& component : components->items()) {
      // Compared by address, to pass over exactly the entry that was handled as the transform.
      if (&component == transformEntry) continue;
      if (!component.IsMapping()) component.Fail("a component is a mapping with a type");
      const Node* typeName = component.Find("type");
      if (!typeName) component.Fail("a component needs a type");
      const TypeInfo* type = TypeRegistry::Find(typeName->AsString());
      if (!type) typeName->Fail(fmt::format("unknown type '{}'", typeName->AsString()));
      // The kind is also what makes the static_cast below valid. A type without createObject
      // cannot be made from content.
      if (type->kind != TypeKind::Component || !type->createObject) {
        typeName->Fail(fmt::format("'{}' is not a component that content can add", type->name));
      }
      std::unique_ptr<Object> created = type->createObject();
      std::unique_ptr<Component> owned(static_cast<Component*>(created.release()));
      // Set before the component joins the object, so that it is added in its final state.
      if (const Node* enabled = component.Find("enabled")) owned->setEnabled(enabled->AsBool());
      Component& added = object.AddComponent(std::move(owned));
      // Both pointers are used after Build has returned: the component now belongs to the object,
      // and the node to the caller's tree.
      fields.emplace_back(&added, &component);
    }
  }
  if (const Node* children = node.Find("children")) {
    for (const Node& child : children->items()) {
      // Children inherit the scope and its root, but neither of the two flags for the outermost
      // object.
      Build(child, &transform, scene, made, fields, scope, root, false, false);
    }
  }
  return object;
}

/// Makes the tree of an expanded object node; every field is set before any hook runs.
/// Makes the trees of expanded object nodes; every field of every tree is set before any hook runs, so
/// that a scene's objects may refer to each other in any order.
std::vector<SceneObject*> InstantiateNodes(const std::vector<const Node*>& nodes, const std::string& file,
                                           Transform* parent, Scene* scene, bool inactive, bool isTemplate) {
  std::vector<Made> made;
  std::vector<std::pair<Component*, const Node*>> fields;
  std::vector<SceneObject*> roots;
  // Declared outside the try block, so it covers building and reading, and on failure the cleanup
  // in the handler too.
  InstantiationScope scope;
  try {
    for (const Node* node : nodes) {
      roots.push_back(&Build(*node, parent, scene, made, fields, file, nullptr, inactive, isTemplate));
    }
    TreeResolver resolver(made, scene);
    for (auto& [component, componentNode] : fields) {
      resolver.owner = &component->sceneObject();
      Archive archive = Archive::Reader(*componentNode, &resolver);
      // Build has already dealt with these two keys; skipping them keeps CheckAllUsed from
      // reporting them.
      archive.Skip("type");
      archive.Skip("enabled");
      component->Serialize(archive);
      // Turns a misspelt field name into an error instead of a value that is silently ignored.
      archive.CheckAllUsed();
    }
  } catch (...) {
    for (SceneObject* root : roots) {
      root->SetActive(false);  // nothing of a broken tree wakes up
      Destroy(root, true);
    }
    throw;
  }
  return roots;
}

SceneObject& InstantiateNode(const Node& node, const std::string& file, Transform* parent, Scene* scene,
                             bool inactive, bool isTemplate) {
  // One node in means one root out, so front() always has an element.
  return *InstantiateNodes({&node}, file, parent, scene, inactive, isTemplate).front();
}

// --- copies of live objects ---

class CopyResolver : public ReferenceResolver {
 public:
  // Holds objects, transforms and components alike. CopyTree has to finish filling it before any
  // field is read.
  std::unordered_map<uint64_t, ObjectHandle> map;  // original → copy
  // The slot goes in the upper 32 bits and the generation in the lower, so a reused slot with a
  // new generation is a different key.
  static uint64_t Key(ObjectHandle h) { return (uint64_t(h.slot) << 32) | h.generation; }

  // A reference into the copied tree is led to the matching copy; one that points outside is not
  // in the map and keeps its target. The expected type is not tested, as the text comes from a
  // field that already held this handle.
  ObjectHandle Resolve(const Node& stored, const RefTarget&) override {
    unsigned slot = 0, generation = 0;
    if (std::sscanf(stored.AsString().c_str(), "#%u:%u", &slot, &generation) != 2) {
      stored.Fail("not a reference of a copy");
    }
    ObjectHandle original{slot, generation};
    auto it = map.find(Key(original));
    return it == map.end() ? original : it->second;
  }
  // Slot 12 with generation 3 is written as "#12:3", the form that Resolve reads back.
  Node Store(ObjectHandle handle) override {
    return Node::Scalar(fmt::format("#{}:{}", handle.slot, handle.generation), true);
  }
};

// Creates the copies and records each pair, but leaves component fields to Instantiate. Objects
// and components that are already being destroyed below the original are left out.
void CopyTree(const SceneObject& original, Transform* parent, CopyResolver& resolver,
              std::vector<std::pair<const Component*, Component*>>& pairs) {
  // The children as they are now: a copy placed inside the original's own tree is not copied again.
  std::vector<const SceneObject*> children;
  for (size_t i = 0; i < original.ChildCount(); ++i) {
    if (!original.ChildAt(i).IsDestroying()) children.push_back(&original.ChildAt(i));
  }
  // Without a parent the copy is created with no scene given, whatever scene the original is in.
  Scene* scene = parent ? parent->sceneObject().scene() : nullptr;
  const bool rectTransform = dynamic_cast<const RectTransform*>(&original.transform()) != nullptr;
  SceneObject& copy = rectTransform ? SceneObject::CreateWith<RectTransform>(original.name(), scene)
                                    : SceneObject::Create(original.name(), scene);
  if (!original.activeSelf()) copy.SetActive(false);
  copy.setTag(original.tag());
  copy.setLayer(original.layer());
  if (parent) copy.transform().SetParent(parent, false);
  // The local values are taken over after the parent is set, so the copy sits relative to its new
  // parent as the original does to its own.
  copy.transform().setLocalPosition(original.transform().localPosition());
  copy.transform().setLocalRotation(original.transform().localRotation());
  copy.transform().setLocalScale(original.transform().localScale());
  resolver.map[CopyResolver::Key(original.handle())] = copy.handle();
  // A field may refer to a transform rather than to its object, so it needs an entry of its own.
  resolver.map[CopyResolver::Key(original.transform().handle())] = copy.transform().handle();
  // A rectangle's anchors, pivot and size are fields of its transform, copied with the components'.
  if (rectTransform) pairs.emplace_back(&original.transform(), &copy.transform());
  for (Component* component : original.components()) {
    // The copy already has a transform, and its values are dealt with above.
    if (component == &original.transform() || component->IsDestroying()) continue;
    const TypeInfo& type = component->GetType();
    if (!type.createObject) throw std::runtime_error(fmt::format("'{}' cannot be copied", type.name));
    std::unique_ptr<Object> created = type.createObject();
    std::unique_ptr<Component> owned(static_cast<Component*>(created.release()));
    owned->setEnabled(component->enabled());
    Component& added = copy.AddComponent(std::move(owned));
    resolver.map[CopyResolver::Key(component->handle())] = added.handle();
    pairs.emplace_back(component, &added);
  }
  for (const SceneObject* child : children) CopyTree(*child, &copy.transform(), resolver, pairs);
}

}  // namespace

/// The loader's side of Content and Resources.
class ContentLoader {
 public:
  // The first key of a file decides its kind; the loaders check the other keys later, when the
  // content is used. The project is the one file known by its path, "project" directly below the
  // root.
  static void Classify(const std::string& path, Node node) {
    if (path == "project") {
      // Read before the node is moved into the table.
      Project(node);
      S().files[path] = {FileKind::Project, path, std::move(node)};
      return;
    }
    if (!node.IsMapping() || node.entries().empty())
      node.Fail("expected one of scene, template, asset or assets");
    const std::string& key = node.entries().front().first;
    FileKind kind;
    if (key == "scene") {
      kind = FileKind::Scene;
    } else if (key == "template") {
      kind = FileKind::Template;
    } else if (key == "asset") {
      kind = FileKind::Asset;
    } else if (key == "assets") {
      kind = FileKind::Assets;
    } else {
      node.entries().front().second.Fail(fmt::format("unknown kind of content '{}'", key));
    }
    // Comes last because `key` refers into the node that is moved away here.
    S().files[path] = {kind, path, std::move(node)};
  }

  static void Project(const Node& node) {
    if (!node.IsMapping()) node.Fail("the project is a mapping");
    for (const auto& [key, value] : node.entries()) {
      if (key == "scenes") {
        for (const Node& scene : value.items()) S().scenes.push_back(scene.AsString());
      } else if (key == "tags") {
        // Added to the built-in tags, which remain valid.
        for (const Node& tag : value.items()) S().tags.insert(tag.AsString());
      } else if (key == "layers") {
        if (value.size() > 32) value.Fail("at most 32 layers");
        std::array<std::string, Layers::kCount> names;
        for (const Node& layer : value.items()) {
          // A layer's number is its position in the list, so the place to fill is the count of
          // layers read so far. Places that are not filled keep an empty name.
          names[S().layers.size()] = layer.AsString();
          S().layers.push_back(layer.AsString());
        }
        Layers::SetNames(std::move(names));
      } else {
        value.Fail(fmt::format("unknown project key '{}'", key));
      }
    }
  }

  // Scenes are found by the name written in the file, not by its path. If two files use the same
  // name, the first in path order is taken.
  static const Node* SceneNode(std::string_view name) {
    for (auto& [path, file] : S().files) {
      if (file.kind != FileKind::Scene) continue;
      const Node* sceneName = file.node.Find("scene");
      if (sceneName && sceneName->AsString() == name) return &file.node;
    }
    return nullptr;
  }

  // Returns false only if no file holds the scene; a scene without objects is a success. Faults in
  // the content are thrown.
  static bool BuildScene(const std::string& name, Scene& scene, bool inactive) {
    const Node* node = SceneNode(name);
    if (!node) return false;
    for (const auto& [key, value] : node->entries()) {
      // Checked before anything is built, so an unknown key leaves the scene untouched.
      if (key != "scene" && key != "objects") value.Fail(fmt::format("unknown scene key '{}'", key));
    }
    const Node* objects = node->Find("objects");
    if (!objects) return true;
    const std::string file = node->location().file ? *node->location().file : std::string();
    std::vector<Node> expanded;
    expanded.reserve(objects->size());
    for (const Node& object : objects->items()) expanded.push_back(Expand(object));
    std::vector<const Node*> nodes;
    // Pointers are taken once the vector is complete, and it has to live until InstantiateNodes
    // returns, since queued fields point into these nodes.
    for (const Node& node : expanded) nodes.push_back(&node);
    // All roots go into one call, because their fields may refer to each other.
    InstantiateNodes(nodes, file, nullptr, &scene, inactive, false);
    return true;
  }

  // "items/weapons#Sword" is the item Sword in the list file "items/weapons". The form must fit
  // the file: a list file without '#', or a single asset with one, gives null just as an unknown
  // path does. Content that is found but faulty is thrown.
  static DataAsset* LoadAsset(const std::string& path) {
    if (auto it = S().assets.find(path); it != S().assets.end()) return it->second.get();
    size_t hash = path.find('#');
    // Without a '#' the position is npos, and substr returns the whole path.
    std::string filePath = path.substr(0, hash);
    auto file = S().files.find(filePath);
    if (file == S().files.end()) return nullptr;
    const Node* node = nullptr;
    if (file->second.kind == FileKind::Asset && hash == std::string::npos) {
      node = file->second.node.Find("asset");
    } else if (file->second.kind == FileKind::Assets && hash != std::string::npos) {
      const std::string name = path.substr(hash + 1);
      for (const Node& item : file->second.node.Find("assets")->items()) {
        const Node* itemName = item.Find("name");
        if (itemName && itemName->AsString() == name) node = &item;
      }
    }
    if (!node) return nullptr;
    for (const auto& [key, value] : file->second.node.entries()) {
      if (key != "asset" && key != "assets")
        value.Fail(fmt::format("unknown key '{}' beside the asset", key));
    }
    if (!node->IsMapping()) node->Fail("an asset is a mapping with a type");
    const Node* typeName = node->Find("type");
    if (!typeName) node->Fail("an asset needs a type");
    const TypeInfo* type = TypeRegistry::Find(typeName->AsString());
    if (!type) typeName->Fail(fmt::format("unknown type '{}'", typeName->AsString()));
    if (type->kind != TypeKind::Asset || !type->createObject) {
      typeName->Fail(fmt::format("'{}' is not a data asset", type->name));
    }
    std::unique_ptr<Object> created = type->createObject();
    std::shared_ptr<DataAsset> asset(static_cast<DataAsset*>(created.release()));
    Assets::SetPath(*asset, path);
    const Node* nameNode = node->Find("name");
    // The default name is the part after the last '/' or '#', so "items/sword" is named "sword".
    // With neither in the path, npos + 1 wraps to 0 and the whole path is the name.
    asset->setName(nameNode ? nameNode->AsString() : path.substr(path.find_last_of("/#") + 1));
    // Registered before its fields are read, so that assets may refer to each other.
    S().assets[path] = asset;
    try {
      // An asset stands in no tree, so there are no made objects and no scene. References to other
      // assets go through Content::FindAsset and so come back into LoadAsset.
      std::vector<Made> none;
      TreeResolver resolver(none, nullptr);
      Archive archive = Archive::Reader(*node, &resolver);
      archive.Skip("type");
      archive.Skip("name");
      asset->Serialize(archive);
      archive.CheckAllUsed();
    } catch (...) {
      // Without this, the next call would return the half-read asset as if it had loaded.
      S().assets.erase(path);
      throw;
    }
    // If A refers to B, B gets here before A does. When B also refers to A, A's fields may not all
    // be read yet at that point.
    Assets::Loaded(*asset);
    return asset.get();
  }

  // Returns null if no template file has this path, and throws if its content is faulty. The
  // result is kept, so later calls return the same object.
  static const Template* LoadTemplate(const std::string& path) {
    if (auto it = S().templates.find(path); it != S().templates.end()) return it->second.get();
    auto file = S().files.find(path);
    if (file == S().files.end() || file->second.kind != FileKind::Template) return nullptr;
    auto& expanding = S().expanding;
    // If A places B and B places A, the list is [A, B] when A is asked for again, and the load
    // stops here instead of recursing without end.
    if (std::find(expanding.begin(), expanding.end(), path) != expanding.end()) {
      file->second.node.Fail(fmt::format("the template '{}' contains itself", path));
    }
    expanding.push_back(path);
    auto made = std::make_unique<Template>();
    made->m_Path = path;
    try {
      for (const auto& [key, value] : file->second.node.entries()) {
        if (key != "template") value.Fail(fmt::format("unknown key '{}' beside the template", key));
      }
      made->m_Node = Expand(*file->second.node.Find("template"));
    } catch (...) {
      // The entry must go on failure too, or the next attempt at this template would be reported
      // as a cycle.
      expanding.pop_back();
      throw;
    }
    expanding.pop_back();
    // Stored only after the whole tree is expanded, so a failed template is tried afresh next
    // time.
    return (S().templates[path] = std::move(made)).get();
  }

  // The file name under which the template's own "/" references are matched.
  static std::string FileOf(const Template& original) {
    return (S().root / (original.path() + ".yaml")).string();
  }
};

void Content::Open(const std::filesystem::path& root) {
  Close();
  State& s = S();
  // Made absolute, so later lookups do not depend on the working directory.
  s.root = std::filesystem::absolute(root);
  if (!std::filesystem::is_directory(s.root)) {
    throw ContentError(SourceLocation{std::make_shared<const std::string>(root.string()), 0},
                       "no content folder");
  }
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(s.root)) {
    if (entry.is_regular_file() && entry.path().extension() == ".yaml") paths.push_back(entry.path());
  }
  // The order of a directory walk is unspecified; sorting makes the order of reading, and of the
  // first error, repeatable.
  std::sort(paths.begin(), paths.end());
  for (const auto& path : paths) ContentLoader::Classify(ContentPath(s.root, path), ParseYamlFile(path));
  s.open = true;
  // Scenes asks for scenes by name through these two functions: the first builds one, the second
  // tells whether it exists.
  Scenes::SetBuilder(
      [](const std::string& name, Scene& scene) { return ContentLoader::BuildScene(name, scene, false); },
      [](std::string_view name) { return ContentLoader::SceneNode(name) != nullptr; });
  // A reset drops the loaded assets but keeps the parsed files, so the next lookup makes a fresh
  // asset from its node.
  if (!s.resetStage) s.resetStage = World::AddStage(Stage::Reset, "content assets", [] { UnloadAssets(); });
}

bool Content::IsOpen() { return S().open; }
const std::filesystem::path& Content::root() { return S().root; }

// May be called when nothing is open, as Open does. Pointers to assets, templates and nodes
// obtained earlier are invalid afterwards.
void Content::Close() {
  Layers::ResetNames();
  UnloadAssets();
  State& s = S();
  s.templates.clear();
  s.files.clear();
  s.scenes.clear();
  s.layers.clear();
  s.expanding.clear();
  s.open = false;
}

const std::vector<std::string>& Content::sceneNames() { return S().scenes; }

// Logs a missing asset as well as returning null, unlike Resources::LoadAsset, which only returns
// null.
DataAsset* Content::FindAsset(std::string_view path) {
  DataAsset* asset = ContentLoader::LoadAsset(std::string(path));
  if (!asset) Log::Errorf("No asset '{}' in the content", path);
  return asset;
}

// The added '/' lets "items" match "items/sword" but not "items2/sword". A path equal to the
// folder also counts, so naming a list file gives its items. An empty folder takes in all files,
// and results follow path order.
std::vector<DataAsset*> Content::AssetsBelow(std::string_view folder) {
  std::vector<DataAsset*> found;
  std::string prefix(folder);
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  for (auto& [path, file] : S().files) {
    if (path.rfind(prefix, 0) != 0 && !(path == folder)) continue;
    if (file.kind == FileKind::Asset) {
      if (DataAsset* asset = ContentLoader::LoadAsset(path)) found.push_back(asset);
    } else if (file.kind == FileKind::Assets) {
      for (const Node& item : file.node.Find("assets")->items()) {
        if (DataAsset* asset = ContentLoader::LoadAsset(path + "#" + item.Find("name")->AsString()))
          found.push_back(asset);
      }
    }
  }
  return found;
}

const Template* Content::FindTemplate(std::string_view path) {
  return ContentLoader::LoadTemplate(std::string(path));
}

// Loads all content and gathers the faults instead of stopping at the first. Templates and scenes
// are built inactive in a scratch scene, where the added rules can look at real objects.
std::vector<std::string> Content::Check() {
  std::vector<std::string> errors;
  auto attempt = [&](const std::function<void()>& load) {
    try {
      load();
    } catch (const std::exception& error) {
      errors.emplace_back(error.what());
    }
  };
  Scene& scratch = Scenes::CreateScene("content check");
  auto keepsRules = [&](const std::string& file, std::span<SceneObject* const> roots) {
    // Each rule has its own attempt, so one that throws does not keep the others from running. A
    // rule can also append to `errors` directly.
    for (const auto& [name, rule] : Rules()) attempt([&] { rule(file, roots, errors); });
  };
  for (auto& [path, file] : S().files) {
    switch (file.kind) {
      case FileKind::Project:
        break;
      case FileKind::Asset:
        attempt([&] { ContentLoader::LoadAsset(path); });
        break;
      case FileKind::Assets:
        attempt([&] {
          const Node* list = file.node.Find("assets");
          if (!list->IsSequence()) list->Fail("assets are a list");
          for (const Node& item : list->items()) {
            const Node* name = item.Find("name");
            if (!name) item.Fail("an asset in a list needs a name");
            // A nested attempt, so one faulty item does not hide the faults of those after it.
            attempt([&] { ContentLoader::LoadAsset(path + "#" + name->AsString()); });
          }
        });
        break;
      case FileKind::Template:
        attempt([&] {
          const Template* made = ContentLoader::LoadTemplate(path);
          // Made from its own file, with the root as scope, so that the template's "/" references
          // resolve without a scene around it.
          SceneObject& copy =
              InstantiateNode(made->node(), ContentLoader::FileOf(*made), nullptr, &scratch, true, true);
          SceneObject* const roots[] = {&copy};
          keepsRules(ContentLoader::FileOf(*made), roots);
          Destroy(&copy, true);
        });
        break;
      case FileKind::Scene:
        attempt([&] {
          const Node* name = file.node.Find("scene");
          // Earlier scenes stay in the scratch scene, so the new roots are those past this count:
          // with 3 before and 5 after, the last two belong to this scene.
          const size_t before = scratch.rootObjects().size();
          ContentLoader::BuildScene(name->AsString(), scratch, true);
          const std::vector<SceneObject*> built(scratch.rootObjects().begin() + long(before),
                                                scratch.rootObjects().end());
          keepsRules(file.node.location().file ? *file.node.location().file : path, built);
        });
        break;
    }
  }
  for (const std::string& scene : S().scenes) {
    if (!ContentLoader::SceneNode(scene))
      errors.push_back(fmt::format("project: no scene file for '{}'", scene));
  }
  // Loops over a copy of the list, since destroying roots may change the scene's own.
  for (SceneObject* root : std::vector<SceneObject*>(scratch.rootObjects())) Destroy(root, true);
  FlushDestruction();
  Scenes::UnloadSceneAsync("content check");
  Scenes::Update();
  // A fault in a shared template shows again in every file that places it: report it once.
  std::vector<std::string> once;
  for (std::string& error : errors) {
    // Keeps the first of equal messages, and so the order in which they were found.
    if (std::find(once.begin(), once.end(), error) == once.end()) once.push_back(std::move(error));
  }
  return once;
}

// A rule added again under the same name replaces the old one in its place, so it does not run
// twice.
void Content::AddRule(const std::string& name, Rule rule) {
  auto& rules = Rules();
  auto same =
      std::find_if(rules.begin(), rules.end(), [&](const auto& entry) { return entry.first == name; });
  if (same != rules.end()) {
    same->second = std::move(rule);
  } else {
    rules.emplace_back(name, std::move(rule));
  }
}

DataAsset* Resources::LoadAsset(std::string_view path) {
  return ContentLoader::LoadAsset(std::string(kResources) + std::string(path));
}

std::vector<DataAsset*> Resources::LoadAllAssets(std::string_view folder) {
  std::string prefix = std::string(kResources) + std::string(folder);
  // An empty folder needs no slash, as the prefix is then "resources/" already.
  if (!folder.empty() && prefix.back() != '/') prefix += '/';
  std::vector<DataAsset*> found;
  for (DataAsset* asset : Content::AssetsBelow(prefix)) found.push_back(asset);
  return found;
}

const Template* Resources::LoadTemplate(std::string_view path) {
  return ContentLoader::LoadTemplate(std::string(kResources) + std::string(path));
}

SceneObject& Instantiate(const Template& original, Transform* parent) {
  // The template's own file is the scope and the new object its root, so "/" in the template means
  // the top of this instance. The scene is that of the parent, if there is one.
  return InstantiateNode(original.node(), ContentLoader::FileOf(original), parent,
                         parent ? parent->sceneObject().scene() : nullptr, false, true);
}

// Copies in two passes: CopyTree creates all objects and components, then each component's fields
// are written out as text and read into its copy. The resolver serves both directions and swaps
// references on the way back in.
SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
  CopyResolver resolver;
  std::vector<std::pair<const Component*, Component*>> pairs;
  InstantiationScope scope;
  CopyTree(original, parent, resolver, pairs);
  // CopyTree returns nothing; the map entry of the original leads to the top of the copy.
  SceneObject& copy =
      static_cast<SceneObject&>(*Object::Find(resolver.map[CopyResolver::Key(original.handle())]));
  // Starts only when the map is complete, because a field may refer to an object or component that
  // was copied after its own.
  for (auto& [from, to] : pairs) {
    Node fields = WriteFields(const_cast<Component&>(*from), &resolver);
    Archive archive = Archive::Reader(fields, &resolver);
    to->Serialize(archive);
  }
  return copy;
}

}  // namespace engine
