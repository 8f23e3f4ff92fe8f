#pragma once
// Angles as the dialogs enter them: degrees, minutes, seconds and
// milliseconds of arc plus a hemisphere.

namespace caelumetra::database {

struct GradosDms {
  int grados = 0;
  int minutos = 0;
  int segundos = 0;
  int milisegundos = 0;
};

// Degrees with the sign of the hemisphere: `negativo` for S and for E
// (latitude north positive, longitude west positive).
double DmsToDegrees(const GradosDms& dms, bool negativo);

// The absolute value split into its parts by the program's one rule
// (base::DescomponerGrados to the millisecond: 40.9999999 -> 41 00 00.000).
// The hemisphere is the caller's: N for a latitude >= 0, W for a longitude
// > 0.
GradosDms DegreesToDms(double grados);

}  // namespace caelumetra::database
