#pragma once
// The content folder: scenes, templates, data assets and the project's settings, as .yaml files read
// once and instantiated on demand. Loading is strict: every error says file:line: reason.
//
//   content/project.yaml        scenes (the build's scenes, the first one starts), tags, layers
//   content/scenes/NAME.yaml    scene: NAME, objects: [object…]
//   content/**/X.yaml           asset: {type: T, fields…}   or   assets: [{name: N, type: T, …}…]
//                               template: object            (an object tree to instantiate)
//   content/resources/**        what the game loads by path at run time
//
// An object: {name, tag, layer, active, position, rotation, scale, template: PATH, components: [{type: T,
// enabled, fields…}], children: [object…]}. An object with a template takes the template's tree and
// overrides it: a listed component of a type the template has changes that component's fields, a new
// type is added ("Type#2" names the second of a type, and adds it after the first), and children with a
// template child's name override that child.
// References: "path/of/asset" (or "path#Name" inside a file of several assets) names an asset; a text
// starting with "/" names an object of the same tree by its path from the root ("/Body/Gun"), and "."
// the object itself; the field's type picks the component on that object, the first of its type unless
// the path ends in "#N" for the N-th ("/Guard#2").

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"

namespace engine {

class DataAsset;
class Scene;
class SceneObject;
class Template;
class Transform;

class Content {
 public:
  /// Reads and parses every file below the folder. A file that is not valid YAML is a ContentError.
  static void Open(const std::filesystem::path& root);
  static bool IsOpen();
  static const std::filesystem::path& root();
  static void Close();

  /// Loads every asset, template and scene and reports every error once: file:line: reason.
  static std::vector<std::string> Check();

  /// A rule that built content must also keep: it is given the file and the root objects built from
  /// one scene or template, inactive, and adds its errors ("file: reason").
  using Rule = std::function<void(const std::string& file, std::span<SceneObject* const> roots,
                                  std::vector<std::string>& errors)>;
  /// Check applies every rule, in the order added; a rule added again under its name replaces it. Rules
  /// outlive Open and Close: layers add theirs when they register.
  static void AddRule(const std::string& name, Rule rule);

  /// The scenes the project lists, in order; the first one is where the game starts.
  static const std::vector<std::string>& sceneNames();

  /// An asset by its content path; loaded on first use. Null (and an error logged) when there is none.
  static DataAsset* FindAsset(std::string_view path);
  static std::vector<DataAsset*> AssetsBelow(std::string_view folder);
  static const Template* FindTemplate(std::string_view path);
};

/// A parsed object tree that instantiation copies.
class Template {
 public:
  const std::string& path() const { return m_Path; }
  const Node& node() const { return m_Node; }

 private:
  friend class ContentLoader;
  std::string m_Path;
  Node m_Node;  // the tree with every nested template expanded
};

}  // namespace engine
