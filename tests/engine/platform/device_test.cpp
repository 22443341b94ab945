/*
 * Checks where the program keeps its data and how it names itself and its machine. The folder
 * comes from a path set by the program, else from XDG_DATA_HOME, else from HOME. Both the set path
 * and the environment belong to the whole process, so the tests pair ResetDevice with scopes that
 * restore the variables.
 */
#include "engine/platform/device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace engine {
namespace {

// Restores an environment variable at the end of a test.
class EnvScope {
 public:
  // A null value removes the variable for the length of the scope. The name is kept as a pointer
  // and used again in the destructor, so it must outlive the scope, as a string literal does.
  EnvScope(const char* name, const char* value) : m_Name(name) {
    // m_Had tells a variable that was set to empty text from one that was not set at all.
    if (const char* old = std::getenv(name)) m_Old = old, m_Had = true;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~EnvScope() { m_Had ? setenv(m_Name, m_Old.c_str(), 1) : unsetenv(m_Name); }

 private:
  const char* m_Name;
  std::string m_Old;
  bool m_Had = false;
};

TEST(Device, TheDataFolderFollowsTheXdgVariableUnlessTheProgramSetsIt) {
  ResetDevice();
  const EnvScope home("HOME", "/home/tester");
  {
    const EnvScope data("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(PersistentDataFolder(), "/srv/data/duskvane");
  }
  {
    const EnvScope data("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(PersistentDataFolder(), "/home/tester/.local/share/duskvane");
    // A folder set by the program is used as given, with no product name appended, and it wins
    // although HOME still points elsewhere.
    SetPersistentDataFolder("/tmp/run");
    EXPECT_EQ(PersistentDataFolder(), "/tmp/run");
  }
  ResetDevice();
}

TEST(Device, NamesTheProductAndTheMachine) {
  EXPECT_EQ(ProductName(), "Duskvane");
  SetApplicationVersion("1.2.3");
  EXPECT_EQ(ApplicationVersion(), "1.2.3");
  ResetDevice();
  EXPECT_FALSE(DeviceName().empty());
  EXPECT_NE(DeviceModel().find(' '), std::string::npos);  // machine and system
}

}  // namespace
}  // namespace engine
