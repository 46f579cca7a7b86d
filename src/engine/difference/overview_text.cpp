#include "engine/difference/overview_text.h"

#include "engine/core/windows1252.h"
#include "engine/difference/difference_report.h"

namespace qw {
namespace {

constexpr std::string_view kCrlf = "\r\n";
constexpr std::size_t kChunkSize = 1 << 16;

// Collects text and hands it on in chunks of whole lines.
class ChunkWriter {
  public:
    explicit ChunkWriter(const std::function<void(std::string_view)>& write) : write_(write) {
        buffer_.reserve(kChunkSize + 256);
    }
    ~ChunkWriter() = default;
    std::string& Buffer() { return buffer_; }
    void MaybeFlush() {
        if (buffer_.size() >= kChunkSize) Flush();
    }
    void Flush() {
        if (!buffer_.empty()) write_(buffer_);
        buffer_.clear();
    }

  private:
    const std::function<void(std::string_view)>& write_;
    std::string buffer_;
};

void WriteRows(ChunkWriter& writer, const OverviewLists& lists, OverviewList list, bool markRed) {
    const std::size_t count = lists.RowCount(list);
    for (std::size_t row = 0; row < count; ++row) {
        std::string& out = writer.Buffer();
        lists.AppendRowText(list, row, out);
        if (markRed && lists.IsRedRow(list, row)) out += " (*)";
        out += kCrlf;
        writer.MaybeFlush();
    }
}

}  // namespace

void WriteOverviewText(const OverviewLists& lists, std::string_view startPickerText,
                       std::string_view endPickerText, Language language, OverviewTextKind kind,
                       const std::function<void(std::string_view)>& write) {
    // The file writes every piece of the clipboard text followed by one more CR LF.
    const std::string_view extra = kind == OverviewTextKind::File ? kCrlf : std::string_view{};
    ChunkWriter writer(write);
    std::string& out = writer.Buffer();

    out += Text(308, language);
    out += ' ';
    out += PickerShortText(startPickerText);
    out += " - ";
    out += PickerShortText(endPickerText);
    out += kCrlf;
    out += kCrlf;
    out += extra;

    const auto heading = [&](int textNumber, bool first) {
        std::string& b = writer.Buffer();
        if (!first) {
            b += kCrlf;
            b += kCrlf;
        }
        b += Text(textNumber, language);
        b += kCrlf;
        b += extra;
    };
    heading(248, true);
    WriteRows(writer, lists, OverviewList::Workdays, false);
    heading(249, false);
    WriteRows(writer, lists, OverviewList::Saturdays, false);
    heading(250, false);
    WriteRows(writer, lists, OverviewList::Sundays, false);
    heading(247, false);
    WriteRows(writer, lists, OverviewList::Holidays, true);
    {
        std::string& b = writer.Buffer();
        b += kCrlf;
        if (kind == OverviewTextKind::Clipboard) b += kCrlf;
        b += "(*) ";
        b += Text(265, language);
        b += extra;
    }
    heading(324, false);
    WriteRows(writer, lists, OverviewList::BridgingDays, false);
    writer.Flush();
}

std::string BuildOverviewText(const OverviewLists& lists, std::string_view startPickerText,
                              std::string_view endPickerText, Language language) {
    std::string text;
    WriteOverviewText(lists, startPickerText, endPickerText, language, OverviewTextKind::Clipboard,
                      [&](std::string_view piece) { text += piece; });
    return text;
}

std::string BuildOverviewFileText(const OverviewLists& lists, std::string_view startPickerText,
                                  std::string_view endPickerText, Language language) {
    std::string text;
    WriteOverviewText(lists, startPickerText, endPickerText, language, OverviewTextKind::File,
                      [&](std::string_view piece) { text += piece; });
    return text;
}

std::string OverviewFileBytes(const OverviewLists& lists, std::string_view startPickerText,
                              std::string_view endPickerText, Language language) {
    std::string bytes;
    WriteOverviewText(lists, startPickerText, endPickerText, language, OverviewTextKind::File,
                      [&](std::string_view piece) { bytes += ToWindows1252(piece); });
    return bytes;
}

std::string OverviewRowCopyText(const OverviewLists& lists, OverviewList list, std::size_t row) {
    if (list == OverviewList::BridgingDays) return {};
    const auto cells = lists.RowCells(list, row);
    std::string text = cells[0] + '\t' + cells[1];
    if (list == OverviewList::Holidays) text += '\t' + cells[2];
    return text + "\r\n";
}

}  // namespace qw
