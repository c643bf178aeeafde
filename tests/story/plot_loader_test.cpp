#include <gmock/gmock.h>

#include "runtime/diagnostics.h"
#include "story/plot_database.h"
#include "support/test_game.h"

namespace story {
namespace {

using testing::HasSubstr;

using PlotLoader = support::TestGame;

TEST_F(PlotLoader, AMissingOrBrokenFileIsNamedWithItsFault) {
  const struct {
    std::string_view dialog;
    std::string_view fault;
  } cases[] = {
      {"", "plot/T_Nowhere.dialog: the file is missing"},
      {R"({"nodes": {}})", "plot/T_Nowhere.dialog: \"nodes\" is missing or not a list"},
      {R"({"nodes": [{"id": 1, "type_of_node": 12}, {"id": 1, "type_of_node": 12}]})",
       "plot/T_Nowhere.dialog, entry 2 of \"nodes\": the id 1 is used twice"},
      {R"({"nodes": [{"id": "one", "type_of_node": 12}]})",
       "entry 1 of \"nodes\": \"id\" is missing or not a whole number"},
      {R"({"nodes": [{"id": 1, "type_of_node": 10, "delay_value": "soon"}]})", "\"delay_value\" is not a number"},
      {R"({"nodes": [)", "plot/T_Nowhere.dialog"},
  };
  write_data("plot/PlotKeys.plotkeys", R"({"default": []})");
  write_data("plot/quendrel.kivra", R"({"tabs": [{"name": "T_Nowhere", "id": 1}]})");
  for (const auto& [dialog, fault] : cases) {
    if (!dialog.empty()) write_data("plot/T_Nowhere.dialog", dialog);
    try {
      load_plot_database();
      ADD_FAILURE() << dialog;
    } catch (const runtime::Error& error) {
      EXPECT_THAT(error.what(), HasSubstr(fault)) << dialog;
    }
  }
}

}  // namespace
}  // namespace story
