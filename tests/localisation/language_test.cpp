/*
 * Checks the texts of all languages, from the expansion of keys and values to plural words, story
 * texts, dates and countdowns. Language is shared state, so the fixture starts each test in
 * English and a test switches it where needed. Some tests run over every language table and
 * compare it with the English one or with rules of typography. The date tests rely on the test
 * clock, which stands at noon on Saturday, 14 March 2026.
 */
#include "localisation/language.h"

#include <algorithm>
#include <set>

#include "core/time_controller.h"
#include "core/trusted_time.h"
#include "core/value_files.h"
#include "localisation/date_strings.h"
#include "localisation/expansion.h"
#include "localisation/interface_text.h"
#include "localisation/story_text.h"
#include "runtime/clock.h"
#include "runtime/data_folders.h"
#include "support/test_game.h"

namespace localisation {
namespace {

using namespace runtime;

class Language : public support::TestGame {
 protected:
  Language() { language_set_by_language_code("en"); }
};

TEST_F(Language, ExpandsNestedKeysAndThenFillsValues) {
  EXPECT_EQ(language_interface_get_string("%menu_settings_sound% %menu_settings_on%"), "Sound: ON");
  EXPECT_EQ(language_interface_get_string("%chat_helen_s_boss%"), "Wiretap #2");
  EXPECT_EQ(language_interface_get_string("%game_loose_pop_up_body%", 5, 9), "Buy 5 moves for ₵9?");
  // A whole number given as a double is shown without decimals. Without a value the placeholder
  // stays in the text.
  EXPECT_EQ(language_interface_get_string("%net_goal_completed%", 40.0), "40%");
  EXPECT_EQ(language_interface_get_string("%net_goal_completed%"), "{0}%");
  // An unknown key loses its percent signs, an empty pair vanishes, and a single sign stays.
  EXPECT_EQ(language_interface_get_string("%no_such_key%%% 5%"), "no_such_key 5%");
  // Values are filled in after the keys, so a key or placeholder inside a value stays as it is. A
  // value given alone fills both {0} and {1}.
  EXPECT_EQ(language_interface_get_string("{0} {1} {x}", "%pop_up_ok%{0}"), "%pop_up_ok%{0} %pop_up_ok%{0} {x}");
  // With two values, {2} has nothing to stand for and stays, as does an unclosed brace.
  EXPECT_EQ(language_interface_get_string("{1} {2} {", "a", "b"), "b {2} {");
}

TEST(Expansion, EndsEvenWhenKeysNameEachOther) {
  // Each round trip from one key to the other doubles the text, so the expansion must stop by a
  // limit of its own.
  EXPECT_LT(expand_keys("%a%", {{"%a%", "%b%%b%"}, {"%b%", "%a%"}}).size(), 1000U);
}

TEST_F(Language, BuildsPluralAndNumberWords) {
  // The number words are held between one and five, so 7 gives five and 0 gives one.
  EXPECT_EQ(language_interface_get_number_word(7, WordStyle::capitalised), "Five");
  EXPECT_EQ(language_interface_get_number_word(0), "one");
  EXPECT_EQ(language_interface_get_plural_word(PluralType::life, 3, WordStyle::upper_case), "LIVES");

  language_set_by_language_code("ru");
  EXPECT_EQ(language_interface_get_plural_word(PluralType::coin, 0, WordStyle::capitalised, true), "Монета");
  EXPECT_EQ(language_interface_get_plural_word(PluralType::coin, 4), "монеты");
  EXPECT_EQ(language_interface_get_plural_word(PluralType::coin, 21), "монет");
  // Upper case has to work beyond ASCII, here for Cyrillic and below for the accented first letter
  // in French.
  EXPECT_EQ(language_interface_get_plural_word(PluralType::star, 1, WordStyle::upper_case, true), "ЗВЕЗДУ");

  language_set_by_language_code("fr");
  EXPECT_EQ(language_interface_get_plural_word(PluralType::star, 2, WordStyle::capitalised), "Étoiles");
}

TEST_F(Language, ASwitchForgetsCachedTextsAndFallsBackToEnglish) {
  // This first read puts the English word into the cache, which the switch must then forget.
  EXPECT_EQ(language_interface_get_string("%number_2%"), "two");
  settings_apply_language(6);
  EXPECT_EQ(language_interface_get_string("%number_2%"), "duas");
  // Codes are matched exactly, so neither another case nor an added region is accepted.
  for (const char* unknown : {"uk", "", "RU", "pt-BR"}) EXPECT_EQ(language_set_by_language_code(unknown), "en");

  // There is no language 7. English is chosen, and the settings store its index 0 instead of the
  // bad one.
  settings_apply_language(7);
  EXPECT_EQ(language_get_language_code(), "en");
  EXPECT_EQ(read_save(core::kSettingsFile), R"({"language":0})");
}

TEST_F(Language, TheStoreIsNamedAfterTheSystem) {
  EXPECT_EQ(language_interface_get_string("%market_name%"), "App Store");
  options.device.system = platform::System::android;
  // The system is changed in the options, so the phone has to be started again to take it on. The
  // German text then shows that the store's name follows the system.
  relaunch();
  language_set_by_language_code("de");
  EXPECT_EQ(language_interface_get_string("%market_name%"), "Play Market");
}

// The placeholders and nested keys that a text holds.
std::set<std::string> conventions(const std::string& text, const InterfaceTable& keys) {
  // A set ignores order and repeats, so a translation may move a placeholder but not drop or add
  // one.
  std::set<std::string> found;
  const auto note = [&](const std::string& part) {
    if (text.find(part) != std::string::npos) found.insert(part);
  };
  note("{0}");
  note("{1}");
  for (const auto& entry : keys) note(entry.first);
  return found;
}

TEST_F(Language, EveryInterfaceTableHasTheKeysAndConventionsOfTheEnglishOne) {
  const InterfaceTable english = language_interface_locale("en");
  ASSERT_EQ(english.size(), 371U);
  for (const std::string_view code : language_codes) {
    // The file is parsed directly, which also yields the parser's list of problems.
    const auto [table, problems] = parse_interface_table(data_folders().read(interface_table_file(code)).value());
    EXPECT_EQ(problems, std::vector<std::string>()) << code;
    EXPECT_EQ(table.size(), english.size()) << code;
    for (const auto& [key, text] : english) {
      // The ASSERT comes before at(), which would throw on an absent key.
      ASSERT_TRUE(table.contains(key)) << code << key;
      EXPECT_EQ(conventions(table.at(key), english), conventions(text, english)) << code << key;
    }
  }
}

// Whether every `sign` of the text has a non-breaking space before it.
bool is_always_kept_apart(std::string_view text, std::string_view sign) {
  constexpr std::string_view kNoBreakSpace = "\u00a0";
  for (std::size_t at = text.find(sign); at != std::string_view::npos; at = text.find(sign, at + 1)) {
    // A sign at the very start has nothing before it and fails. A text without the sign passes, as
    // the loop never runs.
    if (!text.substr(0, at).ends_with(kNoBreakSpace)) return false;
  }
  return true;
}

TEST_F(Language, EachTableKeepsTheTypographyOfItsLanguage) {
  for (const std::string_view code : language_codes) {
    const InterfaceTable table = language_interface_locale(code);
    // Only these three languages break the tutorial lines by hand; the others must hold no line
    // break there.
    const bool breaks_tutorial_lines = code == "en" || code == "it" || code == "pt";
    for (const char* key : {"%game_tutorial_18%", "%game_tutorial_26%", "%game_tutorial_27%"}) {
      EXPECT_EQ(table.at(key).find('\n') != std::string::npos, breaks_tutorial_lines) << code << key;
    }
    // These two keys must exist and be empty, as at() throws when one is absent.
    for (const char* key : {"%tilerson_description%", "%unknown_description%"}) EXPECT_EQ(table.at(key), "") << code;
    EXPECT_EQ(table.at("%coin_symbol%"), "₵") << code;
    EXPECT_TRUE(table.at("%chat_interception%").ends_with('#')) << code;
    EXPECT_EQ(std::ranges::count(table.at("%disclaimer%"), '#'), 3) << code;

    for (const auto& [key, text] : table) {
      if (code == "fr") {
        for (const char* sign : {"!", "?", ":"}) EXPECT_TRUE(is_always_kept_apart(text, sign)) << key;
      }
      if (code == "de") {
        EXPECT_TRUE(is_always_kept_apart(text, "…")) << key;
      }
    }
  }
  language_set_by_language_code("es");
  // Spanish sets a space before the percent sign, where English writes 40%.
  EXPECT_EQ(language_interface_get_string("%net_goal_completed%", 40), "40 %");
}

TEST_F(Language, AStoryTextIsEmptyWhereTheNodesOwnIsToBeShown) {
  // Entry 0 of the node has no translation and entry 1 has one. The broken last line is reported
  // with its number, and the good entries still load. The table must be written before the switch,
  // which is when it is read.
  write_data(story_table_file("de"), format_story_table({{"T_A", {std::nullopt, "50% %pop_up_ok%"}}}) + "\noops");
  language_set_by_language_code("de");
  EXPECT_TRUE(game->has_output("de.table: line 11: "));
  // A story text is not expanded, so the key and the percent signs stay. Only an own text of PASS
  // goes before the translation.
  EXPECT_EQ(language_plot_get_string("T_A", 1, "own"), "50% %pop_up_ok%");
  EXPECT_EQ(language_plot_get_string("T_A", 1, "PASS"), "PASS");
  // Ids outside the node give an empty text just like the untranslated entry, so the caller has
  // one case to handle.
  for (const int id : {-1, 0, 2}) EXPECT_EQ(language_plot_get_string("T_A", id), "");
  EXPECT_EQ(language_plot_get_string("T_B", 1), "");
}

TEST_F(Language, TheChatListLabelCountsWholeDaysBack) {
  const auto hours_ago = [](double hours) { return local_now().plus_seconds(-hours * kSecondsPerHour); };
  // 23 hours back is yesterday at 13:00, but not yet a whole day, so the time is shown. From 24
  // hours on it is the weekday, up to 167 hours, and from 168 the date.
  EXPECT_EQ(date_string_by_span(hours_ago(23)), "13:00");
  EXPECT_EQ(date_string_by_span(hours_ago(24)), "Friday");
  EXPECT_EQ(date_string_by_span(hours_ago(7 * 24 - 1)), "Saturday");
  EXPECT_EQ(date_string_by_span(hours_ago(7 * 24)), "07.03.2026");
  EXPECT_EQ(date_string_dd_mm_yy_hh_mm(hours_ago(3)), "14.03.2026 (09:00)");
  // The month's text holds a placeholder for the day, so the 7 comes from the argument and not
  // from the clock.
  EXPECT_EQ(language_interface_get_string(date_get_month_name(local_now()), 7), "7 March");
  EXPECT_EQ(date_string_hh_mm(std::nullopt), "~$#ERROR#$~");
}

TEST_F(Language, CountdownsRoundToSecondsAndStopShortOfADay) {
  // Seconds are rounded and the sign is dropped: -3725 is one hour, two minutes and five seconds.
  // 86399.7 would round to a full day, so it is held at 23:59:59.
  const std::pair<double, const char*> cases[] = {{0.4, "00:00:00"},   {0.6, "00:00:01"},     {-3725, "01:02:05"},
                                                  {86399, "23:59:59"}, {86399.7, "23:59:59"}, {1e9, "23:59:59"}};
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(date_string_hh_mm_ss(date_calc_span(local_now(), local_now().plus_seconds(seconds))), text);
  }

  // Until the correct time is known, a countdown shows tildes. The controller created next fetches
  // it, and then 1199 seconds give 19:59.
  EXPECT_EQ(countdown_mm_ss(local_now()), "~~:~~");
  create<core::o_time_controller>(0);
  ASSERT_TRUE(game->wait_until(core::time_is_correct));
  EXPECT_EQ(countdown_mm_ss(core::time_correct_get().plus_seconds(1199)), "19:59");
  // Without an end time the tildes remain, even though the time is now known.
  EXPECT_EQ(countdown_hh_mm_ss(std::nullopt), "~~:~~:~~");
}

}  // namespace
}  // namespace localisation
