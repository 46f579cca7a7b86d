#pragma once
// A tax year as text: the title, the totals with what the days are worth, a line for each
// month and the laws the figures stand on; cells joined by a tab. The command line prints
// it, the tax-year window copies (CR LF) and saves it (Windows-1252).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/text_catalogue.h"
#include "engine/taxyear/tax_year.h"

namespace qw {

// Cents as the program writes an amount: 62400 -> "624,00 €", 5 -> "0,05 €".
std::string EuroText(std::int64_t cents);

// "Steuerjahr 2026: Nordrhein-Westfalen"
std::string TaxYearTitle(const TaxYearResult& result, std::string_view entryName,
                         Language language);
// The totals as caption and value, from the working days to the distance allowance.
std::vector<std::pair<std::string, std::string>> TaxTotalLines(const TaxYearResult& result,
                                                               Language language);
// The columns of the month table: month, working days, absence days, closing days, office
// days, home-office days.
std::vector<std::string> TaxMonthHeadings(Language language);
// "01.2026" and the month's counts.
std::vector<std::string> TaxMonthCells(const TaxYearResult& result, const TaxMonth& month);
// "Summe" and the year's counts.
std::vector<std::string> TaxTotalCells(const TaxYearResult& result, Language language);
// "Quellen: …" naming the laws of the home-office row and, when there is one, the distance row.
std::string TaxSourcesLine(const TaxYearResult& result, Language language);

// The report lines without line ends.
std::vector<std::string> TaxYearReportLines(const TaxYearResult& result, std::string_view entryName,
                                            Language language);
// Each line ending in CR LF (clipboard).
std::string TaxYearReportText(const TaxYearResult& result, std::string_view entryName,
                              Language language);
// The file: the text in Windows-1252.
std::string TaxYearReportFileBytes(const TaxYearResult& result, std::string_view entryName,
                                   Language language);

// The month table as a CSV file as the program writes files: Windows-1252, CR LF, cells
// separated by ";", a header row, one row per month and the total row.
std::string TaxYearCsvBytes(const TaxYearResult& result, Language language);

}  // namespace qw
