#pragma once
// Inspector attributes: markers that tell an editor how to show or list a type or a field. They only
// carry their arguments; the running game never acts on them.
//
// A type carries attributes through a specialisation of AttributesOf:
//   template <> struct AttributesOf<LevelEventCode> {
//     static std::tuple<EventCodeAttribute> Get() { return {}; }
//   };

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>

/// The base of every marker.
class InspectorAttribute {
 public:
  virtual ~InspectorAttribute() = default;
};

/// The base of markers that change how a field is drawn.
class FieldDrawerAttribute : public InspectorAttribute {};

template <typename T>
struct AttributesOf {
  static std::tuple<> Get() { return {}; }
};

/// Whether the type `T` carries an attribute of type `Attribute`.
template <typename Attribute, typename T>
constexpr bool HasAttribute() {
  return []<typename... A>(std::tuple<A...>*) {
    return (std::is_same_v<A, Attribute> || ...);
  }(static_cast<decltype(AttributesOf<T>::Get())*>(nullptr));
}

/// The name under which an editor shows the marked class.
class CustomInspectorName : public FieldDrawerAttribute {
 public:
  explicit CustomInspectorName(std::string displayName) : m_DisplayName(std::move(displayName)) {}
  const std::string& displayName() const { return m_DisplayName; }

 private:
  std::string m_DisplayName;
};

/// The marked field is drawn only while the named predicate method of its class answers true.
class DrawIfAttribute : public FieldDrawerAttribute {
 public:
  explicit DrawIfAttribute(std::string comparisonMethodName)
      : m_ComparisonMethodName(std::move(comparisonMethodName)) {}
  const std::string& comparisonMethodName() const { return m_ComparisonMethodName; }
  void setComparisonMethodName(std::string name) { m_ComparisonMethodName = std::move(name); }

 private:
  std::string m_ComparisonMethodName;
};

/// The marked enumeration is a bus event-code enumeration, offered where an EventCode is picked.
class EventCodeAttribute : public InspectorAttribute {};

/// The marked field is shown but cannot be edited.
class ReadOnlyAttribute : public FieldDrawerAttribute {};

/// The marked text is chosen from the options that the named method of `classType` returns.
class StringSelectorAttribute : public FieldDrawerAttribute {
 public:
  StringSelectorAttribute(std::string optionsGetterMethodName, std::type_index classType)
      : m_OptionsGetterMethodName(std::move(optionsGetterMethodName)), m_ClassType(classType) {}
  const std::string& optionsGetterMethodName() const { return m_OptionsGetterMethodName; }
  void setOptionsGetterMethodName(std::string name) { m_OptionsGetterMethodName = std::move(name); }
  std::type_index classType() const { return m_ClassType; }
  void setClassType(std::type_index type) { m_ClassType = type; }

 private:
  std::string m_OptionsGetterMethodName;
  std::type_index m_ClassType;
};

/// The marked text, or list of texts, is chosen from the project's tags.
class TagSelectorAttribute : public FieldDrawerAttribute {};

/// The marked data-asset class is listed in an editor window menu that shows its assets.
class WindowMenuItemAttribute : public InspectorAttribute {
 public:
  enum class Mode { Single = 0, Multiple = 1 };

  explicit WindowMenuItemAttribute(std::string menuItemPath, std::string menuName = "",
                                   std::string assetFolderPath = "Assets", Mode mode = Mode::Single,
                                   bool includeSubDirectories = true, bool collapseSubDirectories = false,
                                   bool sortByName = false, int32_t order = 0)
      : m_MenuItemPath(std::move(menuItemPath)),
        m_MenuName(std::move(menuName)),
        m_AssetFolderPath(std::move(assetFolderPath)),
        m_Mode(mode),
        m_IncludeSubDirectories(includeSubDirectories),
        m_CollapseSubDirectories(collapseSubDirectories),
        m_SortByName(sortByName),
        m_Order(order) {}

  const std::string& menuItemPath() const { return m_MenuItemPath; }
  void setMenuItemPath(std::string value) { m_MenuItemPath = std::move(value); }
  const std::string& menuName() const { return m_MenuName; }
  void setMenuName(std::string value) { m_MenuName = std::move(value); }
  const std::string& assetFolderPath() const { return m_AssetFolderPath; }
  void setAssetFolderPath(std::string value) { m_AssetFolderPath = std::move(value); }
  Mode mode() const { return m_Mode; }
  void setMode(Mode value) { m_Mode = value; }
  bool includeSubDirectories() const { return m_IncludeSubDirectories; }
  void setIncludeSubDirectories(bool value) { m_IncludeSubDirectories = value; }
  /// False shows the assets of sub-folders in one level.
  bool collapseSubDirectories() const { return m_CollapseSubDirectories; }
  void setCollapseSubDirectories(bool value) { m_CollapseSubDirectories = value; }
  bool sortByName() const { return m_SortByName; }
  void setSortByName(bool value) { m_SortByName = value; }
  int32_t order() const { return m_Order; }
  void setOrder(int32_t value) { m_Order = value; }

 private:
  std::string m_MenuItemPath;
  std::string m_MenuName;
  std::string m_AssetFolderPath;
  Mode m_Mode;
  bool m_IncludeSubDirectories;
  bool m_CollapseSubDirectories;
  bool m_SortByName;
  int32_t m_Order;
};

/// Marks the enumerations that a SerializedEnum<SerializeEnumAttribute> may name.
class SerializeEnumAttribute : public InspectorAttribute {};
