/*
 * Holds the roll as one constant table in screen order and hands it out as a view, with each line
 * carrying both its English and its Russian text. A reader walks the table from top to bottom and
 * asks each line for its text, so the order of the rows alone ties names to the role or heading
 * above them.
 */
#include "shell/credits_texts.h"

#include <array>

#include "localisation/language.h"

namespace shell {

namespace {

using enum CreditKind;

// The people are as invented as the story.
constexpr auto kCredits = std::to_array<CreditLine>({
    {heading, "PAPER LANTERN MOTH", "PAPER LANTERN MOTH"},
    {role, "Writer", "Сценарий"},
    {name, "Inka Plotwhistle", "Инка Плотвисл"},
    {role, "Producer", "Продюсер"},
    {name, "Barnaby Duedate", "Барнаби Дьюдейт"},
    {role, "Developer", "Разработка"},
    {name, "Otto Semicolon", "Отто Семиколон"},
    {role, "Game Designer", "Гейм-дизайнер"},
    {name, "Dotty Squareloop", "Дотти Скверлуп"},
    {heading, "LEVEL DESIGN", "ДИЗАЙН УРОВНЕЙ"},
    {role, "Designer", "Дизайнер"},
    {name, "Maisie Gridlock", "Мейзи Гридлок"},
    {role, "Testers", "Тестеры"},
    {name, "Tam Tapwice", "Тэм Тэпвайс"},
    {name, "Edna Edgecase", "Эдна Эджкейс"},
    {name, "Rex Retry", "Рекс Ритрай"},
    {heading, "PHOTO & VIDEO", "ФОТО & ВИДЕО"},
    {role, "Photographer", "Фотограф"},
    {name, "Iris Shutterwick", "Айрис Шаттервик"},
    {role, "Models", "Модели"},
    {name, "Vera Silhouette", "Вера Силуэт"},
    {name, "Guy Trenchcoat", "Гай Тренчкот"},
    {name, "& others", "и другие"},
    {heading, "GRAPHICS", "ГРАФИКА"},
    {role, "2d Artists", "2d Художники"},
    {name, "Sienna Vectorly", "Сиенна Векторли"},
    {name, "Pascal Pixelby", "Паскаль Пиксельби"},
    {role, "Animator", "Эффекты"},
    {name, "Tweeny Keyframe", "Твини Кифрейм"},
    {role, "Additional art", "Дополнительная графика"},
    {name, "Doodle Marginalia", "Дудл Маргиналия"},
    {heading, "SOUND FX", "ЗВУК"},
    {name, "Echo Sinewave", "Эхо Синвейв"},
});

}  // namespace

// The language is looked up at each call, so a switch shows at the next call. Codes other than
// "ru" get English.
std::string_view CreditLine::text() const {
  return localisation::language_get_language_code() == "ru" ? russian : english;
}

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const CreditLine> credits_strings() { return kCredits; }

}  // namespace shell
