// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue_source.h"

#include <charconv>
#include <cstdio>

#include "exact_number.h"
#include "store/code_page.h"
#include "store/records.h"

namespace catalogue {
namespace {

std::string Trim(std::string_view text) { return std::string(store::TrimSpaces(text)); }

// Splits a line into trimmed, unescaped fields; a '#' outside an escape ends the line.
std::vector<std::string> SplitFields(const std::string& line, std::string& error) {
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '#') {
      break;
    }
    if (c == '|') {
      fields.push_back({});
      continue;
    }
    if (c != '\\') {
      fields.back() += c;
      continue;
    }
    if (++i >= line.size()) {
      error = "'\\' at the end of the line";
      break;
    }
    switch (line[i]) {
      case 'n':
        fields.back() += '\n';
        break;
      case 'r':
        fields.back() += '\r';
        break;
      case 't':
        fields.back() += '\t';
        break;
      case 'x': {
        unsigned value = 0;
        const char* begin = line.data() + i + 1;
        if (i + 2 >= line.size() || std::from_chars(begin, begin + 2, value, 16).ptr != begin + 2) {
          error = "'\\x' needs two hexadecimal digits";
          return fields;
        }
        fields.back() += static_cast<char>(value);
        i += 2;
        break;
      }
      default:
        fields.back() += line[i];
    }
  }
  for (std::string& field : fields) {
    field = Trim(field);
  }
  return fields;
}

std::string Escape(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '\\':
        escaped += "\\\\";
        break;
      case '|':
        escaped += "\\|";
        break;
      case '#':
        escaped += "\\#";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      case '\t':
        escaped += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          char hex[5];
          std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
          escaped += hex;
        } else {
          escaped += c;
        }
    }
  }
  return escaped;
}

std::optional<int> ReadWhole(const std::string& text, int low, int high) {
  int value = 0;
  const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (code != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

class Parser {
 public:
  Parser(const std::string& fileName, Catalogue& catalogue, std::vector<SourceError>& errors)
      : m_fileName(fileName), m_catalogue(catalogue), m_errors(errors) {}

  void ParseLine(const std::string& line, int lineNumber) {
    m_line = lineNumber;
    std::string error;
    std::vector<std::string> fields = SplitFields(line, error);
    if (!error.empty()) {
      return Fail(error);
    }
    if (fields.size() == 1 && fields[0].empty()) {
      return;
    }
    const std::string keyword = fields[0];
    fields.erase(fields.begin());
    static constexpr LineForm kForms[] = {
        {"signature", 1, 1, &Parser::ParseSignature}, {"window", 2, 2, &Parser::ParseWindow},
        {"clock", 3, 3, &Parser::ParseClock},         {"sheet", 2, 2, &Parser::ParseSheet},
        {"component", 2, 2, &Parser::ParseComponent}, {"group", 2, 2, &Parser::ParseGroup},
        {"category", 3, 3, &Parser::ParseCategory},   {"density", 2, 2, &Parser::ParseDensity},
        {"unit", 3, 5, &Parser::ParseUnit},
    };
    for (const LineForm& form : kForms) {
      if (keyword == form.keyword) {
        if (fields.size() < form.least || fields.size() > form.most) {
          return Fail("expected " + std::to_string(form.least) +
                      (form.least == form.most ? "" : " to " + std::to_string(form.most)) +
                      " fields after the keyword, found " + std::to_string(fields.size()));
        }
        return (this->*form.parse)(fields);
      }
    }
    Fail("unknown line '" + keyword + "'");
  }

 private:
  // One kind of line: its keyword, how many fields follow it, and what reads them.
  struct LineForm {
    const char* keyword;
    std::size_t least;
    std::size_t most;
    void (Parser::*parse)(std::vector<std::string>& fields);
  };

  void ParseSignature(std::vector<std::string>& fields) { m_catalogue.signature = fields[0]; }

  void ParseClock(std::vector<std::string>& fields) {
    m_catalogue.clock = {Checked(fields[0], store::kPersonNameWidth, "name"),
                         Checked(fields[1], store::kBirthDateWidth, "birth date"),
                         Checked(fields[2], store::kBirthTimeWidth, "birth time")};
  }

  void ParseSheet(std::vector<std::string>& fields) {
    m_catalogue.sheetTitle = Checked(fields[0], store::kNameWidth, "title");
    m_catalogue.sheetDecimals = Checked(fields[1], store::kValueWidth, "decimals choice");
  }

  void ParseComponent(std::vector<std::string>& fields) {
    if (m_catalogue.components.size() == store::kComponentCount) {
      return Fail("more than 24 components");
    }
    m_catalogue.components.push_back(
        {Checked(fields[0], store::kNameWidth, "name"), Checked(fields[1], store::kValueWidth, "weight")});
  }

  void ParseGroup(std::vector<std::string>& fields) {
    const std::optional<int> group = ReadWhole(fields[0], 1, store::kGroupCount);
    if (!group) {
      return Fail("group number '" + fields[0] + "' is not 1 to 8");
    }
    m_catalogue.groupNames[*group - 1] = Checked(fields[1], store::kNameWidth, "group name");
  }

  void ParseDensity(std::vector<std::string>& fields) {
    if (Category* category = Current()) {
      category->density = Density{fields[0], fields[1]};
    }
  }

  void ParseWindow(std::vector<std::string>& fields) {
    const std::optional<int> left = ReadWhole(fields[0], INT16_MIN, INT16_MAX);
    const std::optional<int> top = ReadWhole(fields[1], INT16_MIN, INT16_MAX);
    if (!left || !top) {
      return Fail("window position needs two whole numbers from -32768 to 32767");
    }
    m_catalogue.left = static_cast<std::int16_t>(*left);
    m_catalogue.top = static_cast<std::int16_t>(*top);
  }

  void ParseCategory(std::vector<std::string>& fields) {
    m_category = 0;
    const std::optional<int> number = ReadWhole(fields[0], 1, store::kCategoryCount);
    if (!number) {
      return Fail("category number '" + fields[0] + "' is not 1 to 96");
    }
    if (!m_catalogue.categories.emplace(*number, Category{}).second) {
      return Fail("category " + fields[0] + " appears twice");
    }
    m_category = *number;
    Category& category = m_catalogue.categories[*number];
    category.title = Checked(fields[1], store::kNameWidth, "title");
    category.display = Checked(fields[2], store::kValueWidth, "display choice");
  }

  void ParseUnit(std::vector<std::string>& fields) {
    Category* category = Current();
    if (category == nullptr) {
      return;
    }
    if (category->units.size() == store::kUnitSlots) {
      return Fail("more than 32 units in category " + std::to_string(m_category));
    }
    fields.resize(5);
    Unit unit;
    unit.mark = Checked(fields[0], store::kMarkWidth, "mark");
    unit.name = Checked(fields[1], store::kNameWidth, "unit name");
    unit.unitsExpression = fields[3];
    unit.source = fields[4];
    const std::string& size = fields[2];
    if (size == "factor" || size.starts_with("factor ")) {
      unit.factorText = Checked(Trim(size.substr(6)), store::kValueWidth, "factor");
    } else {
      unit.size = size;
      ExpressionResult result = EvaluateExpression(size);
      if (!result.value) {
        Fail("size '" + size + "': " + result.error);
      } else if (result.value->IsZero() || result.value->IsNegative()) {
        Fail("size '" + size + "' is not positive");
      } else {
        unit.factorText = (Rational(1) / *result.value).ToGeneralText();
      }
    }
    category->units.push_back(std::move(unit));
  }

  Category* Current() {
    if (m_category == 0) {
      Fail("this line belongs under a category line");
      return nullptr;
    }
    return &m_catalogue.categories[m_category];
  }

  // The text as it is stored, after checking that it fits its field unchanged.
  std::string Checked(const std::string& text, std::size_t width, const char* what) {
    const std::string stored = store::Utf8ToWindows1252(text);
    if (store::Windows1252ToUtf8(stored) != text) {
      Fail(std::string(what) + " '" + text + "' has a character outside Windows-1252");
    } else if (stored.size() > width) {
      Fail(std::string(what) + " '" + text + "' is longer than " + std::to_string(width) + " characters");
    }
    return text;
  }

  void Fail(const std::string& message) { m_errors.push_back({m_fileName, m_line, message}); }

  const std::string& m_fileName;
  Catalogue& m_catalogue;
  std::vector<SourceError>& m_errors;
  int m_line = 0;
  int m_category = 0;
};

std::string Line(std::initializer_list<std::string> fields) {
  std::string line;
  for (const std::string& field : fields) {
    line += (line.empty() ? "" : " | ") + Escape(field);
  }
  return Trim(line) + "\n";
}

}  // namespace

bool IsShownMark(const std::string& mark) {
  const std::optional<Rational> value = Rational::FromDecimal(mark);
  return value && !value->IsZero();
}

std::string SourceError::ToString() const { return file + ":" + std::to_string(line) + ": " + message; }

void ParseSource(const std::string& text, const std::string& fileName, Catalogue& catalogue,
                 std::vector<SourceError>& errors) {
  Parser parser(fileName, catalogue, errors);
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      end = text.size();
    }
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    parser.ParseLine(line, ++lineNumber);
    start = end + 1;
  }
}

std::string WriteSource(const Catalogue& catalogue) {
  std::string text = Line({"signature", catalogue.signature});
  text += Line({"window", std::to_string(catalogue.left), std::to_string(catalogue.top)});
  text += Line({"clock", catalogue.clock.PersonName, catalogue.clock.BirthDate, catalogue.clock.BirthTime});
  text += Line({"sheet", catalogue.sheetTitle, catalogue.sheetDecimals});
  for (const Component& component : catalogue.components) {
    text += Line({"component", component.name, component.weight});
  }
  for (int g = 0; g < store::kGroupCount; ++g) {
    text += Line({"group", std::to_string(g + 1), catalogue.groupNames[g]});
  }
  for (const auto& [number, category] : catalogue.categories) {
    text += "\n" + Line({"category", std::to_string(number), category.title, category.display});
    for (const Unit& unit : category.units) {
      text += Line({"unit", unit.mark, unit.name, Trim("factor " + unit.factorText)});
    }
  }
  return text;
}

std::string WriteListing(const Catalogue& catalogue) {
  std::string text;
  for (int g = 1; g <= store::kGroupCount; ++g) {
    text += "\n" + catalogue.groupNames[g - 1] + "\n";
    for (int position = 1; position <= store::kCategoriesPerGroup; ++position) {
      const auto found = catalogue.categories.find(store::CategoryNumber(g, position));
      std::string title = found == catalogue.categories.end() ? "" : found->second.title;
      int shown = 0;
      if (found != catalogue.categories.end()) {
        for (const Unit& unit : found->second.units) {
          shown += IsShownMark(unit.mark) ? 1 : 0;
        }
      }
      char number[8];
      std::snprintf(number, sizeof number, "  %2d  ", position);
      text += number + title;
      if (shown != 0) {
        // Pads by characters, not bytes, so "m²" lines up with "m2".
        std::size_t width = 0;
        for (unsigned char c : title) {
          width += (c & 0xC0) == 0x80 ? 0 : 1;
        }
        text += std::string(width < 38 ? 38 - width : 1, ' ') + std::to_string(shown) + " units";
      }
      text.erase(text.find_last_not_of(' ') + 1);
      text += "\n";
    }
  }
  return text;
}

}  // namespace catalogue
