#pragma once
// Place and country out of a display name such as a reverse-geocoding
// answer ("Ulm, Baden-Württemberg, Deutschland").

#include <string>
#include <string_view>

namespace caelumetra::database {

struct LugarYPais {
  std::string lugar;
  std::string pais;
};

// Split at commas, blank parts dropped: the first part is the place and,
// when there are two or more, the last part the country.
LugarYPais SplitPlaceDisplayName(std::string_view texto);

}  // namespace caelumetra::database
