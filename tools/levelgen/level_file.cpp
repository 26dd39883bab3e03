#include "tools/levelgen/level_file.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace levelgen {

namespace {

// The value goes out as it stands, without XML escaping, so it must hold no quotes, ampersands or
// angle brackets. The callers here pass only numbers, spaces between them, and true or false.
void AppendAttribute(std::string& out, const char* name, const std::string& value) {
  out += ' ';
  out += name;
  out += "=\"";
  out += value;
  out += '"';
}

// A whole decimal number with nothing after it, in int range.
bool ParseInt(const char* text, int& value) {
  if (text == nullptr || *text == '\0') return false;
  // strtol sets errno on overflow but does not clear it on success, so a value left by an earlier
  // call would look like a failure.
  errno = 0;
  char* end = nullptr;
  const long number = std::strtol(text, &end, 10);
  // The limits matter where long is wider than int. Text without digits, such as "abc", fails too,
  // because end then still points at its first character.
  if (errno != 0 || *end != '\0' || number < std::numeric_limits<int>::min() ||
      number > std::numeric_limits<int>::max())
    return false;
  value = static_cast<int>(number);
  return true;
}

// Infinity and NaN are refused although strtod accepts them. The result is stored before the
// checks, so a failed call can still change value.
bool ParseFloat(const char* text, double& value) {
  if (text == nullptr || *text == '\0') return false;
  char* end = nullptr;
  value = std::strtod(text, &end);
  return *end == '\0' && std::isfinite(value);
}

std::string CardName(int index, int id) {
  return "card " + std::to_string(index + 1) + " (id " + std::to_string(id) + ")";
}

}  // namespace

std::string FormatNumber(double value) {
  // Rounding comes before the whole-number test: 80.04 becomes 80 and prints as "80", while 12.34
  // prints as "12.3". A small negative such as -0.04 rounds to minus zero, which the inner test
  // turns into plain "0".
  const double rounded = std::round(value * 10.0) / 10.0;
  char text[64];
  if (rounded == std::floor(rounded))
    std::snprintf(text, sizeof text, "%.0f", rounded == 0.0 ? 0.0 : rounded);
  else
    std::snprintf(text, sizeof text, "%.1f", rounded);
  return text;
}

std::string WriteLevelText(const LevelRecord& level) {
  std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<level";
  AppendAttribute(out, "levelNumber", std::to_string(level.level_number));
  AppendAttribute(out, "numberOfBonusCards", std::to_string(level.bonus_cards));
  AppendAttribute(out, "numberOfCardsInStockPile", std::to_string(level.stock_cards));
  std::string deck;
  for (size_t i = 0; i < level.deck.size(); ++i) {
    if (i > 0) deck += ' ';
    deck += std::to_string(level.deck[i]);
  }
  AppendAttribute(out, "deck", deck);
  out += ">\n";
  for (const LevelCard& card : level.cards) {
    out += "  <card";
    AppendAttribute(out, "id", std::to_string(card.id));
    AppendAttribute(out, "zLayer", std::to_string(card.z));
    AppendAttribute(out, "x", FormatNumber(card.place.x));
    AppendAttribute(out, "y", FormatNumber(card.place.y));
    AppendAttribute(out, "angle", FormatNumber(card.place.angle));
    AppendAttribute(out, "assignedValue", std::to_string(card.assigned_value));
    AppendAttribute(out, "isSpecial", card.special ? "true" : "false");
    // A card without covers closes its own tag; the others list the under ids first, then the over
    // ids, in record order.
    if (card.under.empty() && card.over.empty()) {
      out += "/>\n";
      continue;
    }
    out += ">\n";
    for (int id : card.under) out += "    <under>" + std::to_string(id) + "</under>\n";
    for (int id : card.over) out += "    <over>" + std::to_string(id) + "</over>\n";
    out += "  </card>\n";
  }
  out += "</level>\n";
  return out;
}

bool ReadLevelText(const std::string& text, const std::string& file, LevelRecord& level,
                   std::vector<Problem>& problems) {
  // Clearing the record first keeps cards from an earlier read out of this one.
  level = LevelRecord{};
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) {
    problems.push_back({file, Rule::kUnreadable, std::string("XML error: ") + parsed.description()});
    return false;
  }
  const pugi::xml_node root = document.document_element();
  if (std::string(root.name()) != "level") {
    problems.push_back({file, Rule::kUnreadable, std::string("root element is \"") + root.name() +
                                                      "\", not \"level\""});
    return false;
  }
  // Header attributes: a missing one reads 0, as in the game.
  level.level_number = root.attribute("levelNumber").as_int();
  level.bonus_cards = root.attribute("numberOfBonusCards").as_int();
  level.stock_cards = root.attribute("numberOfCardsInStockPile").as_int();
  // Extraction splits at whitespace, so an empty or missing deck gives no values at all.
  std::istringstream deck(root.attribute("deck").as_string());
  for (std::string part; deck >> part;) {
    int value = 0;
    if (!ParseInt(part.c_str(), value)) {
      problems.push_back({file, Rule::kValueRange, "\"deck\" part \"" + part + "\" is not a number"});
      // -1 lies outside the deck's range of 0 to 51, and storing it keeps the deck's length and
      // the places of the later values.
      value = -1;
    }
    level.deck.push_back(value);
  }

  pugi::xml_node node = root.child("card");
  for (int index = 0; node; node = node.next_sibling(), ++index) {
    if (node.type() != pugi::node_element) {
      // The loop's ++index still runs after continue, so this step cancels it and comments or
      // stray text do not shift the card numbers in messages.
      --index;
      continue;
    }
    LevelCard card;
    if (!ParseInt(node.attribute("id").value(), card.id))
      problems.push_back({file, Rule::kIdRange, "card " + std::to_string(index + 1) + " has no id"});
    const std::string name = CardName(index, card.id);
    card.z = node.attribute("zLayer").as_int();
    if (!ParseFloat(node.attribute("x").value(), card.place.x) ||
        !ParseFloat(node.attribute("y").value(), card.place.y))
      problems.push_back({file, Rule::kOutOfBounds, name + " has no position"});
    // ParseFloat may overwrite its target even when it fails, so the angle is read into a local
    // and copied only on success.
    double angle = 0.0;
    if (ParseFloat(node.attribute("angle").value(), angle)) card.place.angle = angle;
    const pugi::xml_attribute assigned = node.attribute("assignedValue");
    if (!assigned) {
      problems.push_back({file, Rule::kValueRange, name + " has no \"assignedValue\" (reads 0)"});
      card.assigned_value = 0;
    } else if (!ParseInt(assigned.value(), card.assigned_value)) {
      problems.push_back({file, Rule::kValueRange,
                          name + " \"assignedValue\" \"" + assigned.value() + "\" is not a number"});
      card.assigned_value = 0;
    }
    card.special = node.attribute("isSpecial").as_bool();
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      const std::string tag = child.name();
      if (tag != "under" && tag != "over") continue;
      int id = 0;
      const std::string id_text = child.text().as_string();
      if (!id_text.empty() && !ParseInt(id_text.c_str(), id)) {
        problems.push_back({file, Rule::kCoverReference,
                            name + " \"" + tag + "\" \"" + id_text + "\" is not an id"});
        // 0 is below the lowest valid id, 1, so a bad reference stays in the list without naming a
        // valid card.
        id = 0;
      }
      (tag == "under" ? card.under : card.over).push_back(id);
    }
    level.cards.push_back(card);
  }
  return true;
}

}  // namespace levelgen
