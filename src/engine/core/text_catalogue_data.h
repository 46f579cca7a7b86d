#pragma once

#include <cstddef>
#include <string_view>

namespace qw {

struct CatalogueEntry {
    int number;
    std::string_view german;
    std::string_view english;
};

// Sorted by number.
extern const CatalogueEntry kTextCatalogue[];
extern const std::size_t kTextCatalogueSize;

}  // namespace qw
