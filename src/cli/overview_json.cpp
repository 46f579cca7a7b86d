#include "cli/overview_json.h"

#include <array>
#include <string>
#include <utility>

#include "cli/date_argument.h"
#include "engine/difference/overview_text.h"

namespace qw::cli {
namespace {

// Stand-ins dumped in place of the two streamed values; a control character never comes
// from the other values, which hold no user text.
constexpr std::string_view kTextMark = "\x01overview\x01";
constexpr std::string_view kDaysMark = "\x01overview_days\x01";

struct ListKey {
    OverviewList list;
    const char* key;
};
constexpr std::array<ListKey, kOverviewListCount> kListKeys = {{
    {OverviewList::Workdays, "workdays"},
    {OverviewList::Saturdays, "saturdays"},
    {OverviewList::Sundays, "sundays"},
    {OverviewList::Holidays, "holidays"},
    {OverviewList::BridgingDays, "bridging_days"},
    {OverviewList::HalfDays, "half_days"},
    {OverviewList::ClosingDays, "closing_days"},
    {OverviewList::Absences, "absences"},
    {OverviewList::HomeOffice, "home_office"},
}};

// A piece of UTF-8 text as the inside of a JSON string. Pieces may end inside a character,
// so bytes from 0x80 pass unchanged.
void WriteEscaped(std::ostream& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string buffer;
    buffer.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            buffer += '\\';
            buffer += c;
        } else if (c == '\n') {
            buffer += "\\n";
        } else if (c == '\r') {
            buffer += "\\r";
        } else if (c == '\t') {
            buffer += "\\t";
        } else if (byte < 0x20) {
            buffer += "\\u00";
            buffer += kHex[byte >> 4];
            buffer += kHex[byte & 0xf];
        } else {
            buffer += c;
        }
    }
    out << buffer;
}

void WriteDays(std::ostream& out, const OverviewLists& lists) {
    out << "{";
    bool firstList = true;
    for (const ListKey& entry : kListKeys) {
        if (IsPatternList(entry.list) && !lists.HasPattern()) continue;
        out << (firstList ? "\n" : ",\n") << "    \"" << entry.key << "\": [";
        firstList = false;
        bool firstDay = true;
        lists.ForEachBlock(entry.list, [&](const std::vector<OverviewRow>& rows) {
            std::string block;
            for (const OverviewRow& row : rows) {
                block += firstDay ? "\n      \"" : ",\n      \"";
                block += IsoDate(row.day);
                block += '"';
                firstDay = false;
            }
            out << block;
        });
        out << (firstDay ? "]" : "\n    ]");
    }
    out << "\n  }";
}

}  // namespace

void WriteOverviewJson(std::ostream& out, nlohmann::ordered_json doc, const OverviewLists& lists,
                       std::string_view startText, std::string_view endText, Language language) {
    // Keep the order of the keys: the overview comes before the typed values.
    nlohmann::ordered_json values = std::move(doc["values"]);
    doc.erase("values");
    doc["overview"] = std::string(kTextMark);
    doc["overview_days"] = std::string(kDaysMark);
    doc["values"] = std::move(values);
    const std::string text = doc.dump(2);
    const std::string textMark = nlohmann::json(std::string(kTextMark)).dump();
    const std::string daysMark = nlohmann::json(std::string(kDaysMark)).dump();
    const std::size_t atText = text.find(textMark);
    const std::size_t atDays = text.find(daysMark);
    out << std::string_view(text).substr(0, atText) << '"';
    WriteOverviewText(
        lists, startText, endText, language, OverviewTextKind::Clipboard,
        [&](std::string_view piece) { WriteEscaped(out, piece); }, LineEnd::CrLf);
    const std::size_t afterText = atText + textMark.size();
    out << '"' << std::string_view(text).substr(afterText, atDays - afterText);
    WriteDays(out, lists);
    out << std::string_view(text).substr(atDays + daysMark.size()) << "\n";
}

}  // namespace qw::cli
