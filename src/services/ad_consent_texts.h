#pragma once

#include <string>
#include <string_view>

namespace services {

struct ConsentTexts {
  std::string header;
  std::string body;
  std::string learn_more;
  // The statement of age.
  std::string body_2;
  std::string yes_button;
  std::string no_button;
  std::string disclaimer;
  std::string body_yes;
  std::string body_no;
  // Evens out the lengths of the languages.
  double scale_modify = 1;
};

// In English for a language that has no texts of its own.
ConsentTexts consent_texts(std::string_view language, std::string_view ad_network);

}  // namespace services
