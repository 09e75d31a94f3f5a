// Solar resource: reference cases and published values end to end through
// solve, the refusals of every capability, the messages the request's own
// input checks would pre-empt (called on the bodies), and the shared kernels.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "procedure_test_support.h"
#include "framework/lib.h"
#include "framework/procedure_support.h"
#include "model/engine.h"
#include "procedures/solar.h"
#include "procedures/solar_sky.h"
#include "modules/py_builtins.h"
#include "runtime/py_ops.h"
#include "runtime/py_text.h"

namespace {

using qv::PyResult;
using qv::PyValue;

using namespace energy::testing;

// An entry of a body's finished dict as a double; NaN when absent or no
// float.
double entry_of(const PyResult& r, const char* key) {
  // A failed result gives NaN, not a crash on its missing value. NaN compares unequal to
  // everything, itself included, so an equality or nearness check on it fails and two failed
  // results cannot pass as equal to each other.
  if (!r.ok()) return kNaN;
  // The key is looked up as a runtime string; a missing key comes back as a failed result, which
  // the next line turns into NaN.
  PyResult item = qv::get_item(r.value(), qv::new_str(key));
  // The tag must be Float. An integer under the key also gives NaN, so these tests notice when a
  // body returns 0 where it should return 0.0.
  if (!item.ok() || !item.value().is(qv::Tag::Float)) return kNaN;
  return item.value().float_value();
}

// The Value message of a failed result, or a note that it did not fail so.
std::string value_message(const PyResult& r) {
  // The notes in brackets match none of the expected messages, so a comparison fails and prints
  // what really came back.
  if (r.ok()) return "(no error) " + shown(r);
  // The kind is checked before the message, so a type error or a division by zero cannot pass as a
  // refusal just because its text is looked at.
  if (r.error().kind() != qv::ErrorKind::Value) return "(not a Value error) " + shown(r);
  return r.error().message();
}

// ---------------------------------------------------------------------------
// Reference cases through solve

// Rows computed by CPython in the bodies' order of operations
// (gen_solar_cases.py): every output equal to the last digit.
TEST(SolarSolve, ReferenceCases) {
  // The rows come from an included file of initialisers, so that file must hold nothing but
  // comma-separated rows that fit this argument. The order option makes the sequence of the
  // outputs part of the check as well as their values.
  expect_reference_cases(
      {
#include "solar_reference_cases.inc"
      },
      OutputsCompared::kInOrder);
}

// ---------------------------------------------------------------------------
// Published values through solve

constexpr double kTwoDecimals = 0.005 + 1e-9;

// Half a unit in the second decimal, the most by which a correctly rounded two-decimal figure can
// differ from the exact one. The extra 1e-9 keeps a value lying right on the half from failing
// through rounding noise. For -23.06 it accepts about -23.065 to -23.055.
constexpr double D = kTwoDecimals;

// Each row gives a name, the capability key, the request's inputs as the inside of a JSON object,
// and the outputs to check with a tolerance. A tolerance of 0 stands where the expected number is
// written out in full, and D where it is rounded to two decimals. Outputs that a row leaves out
// are not checked by it.
TEST(SolarSolve, SolarGeometry) {
  // Several expected values can be redone by hand. Boulder at 13:00 lies on its zone's meridian,
  // -7 × 15 = -105, so the hour angle is 15 for the hour past noon plus -1.33 / 4 for the equation
  // of time, or 14.67. At longitude -180 with offset 14 the meridian is 210, a shift of -26 hours;
  // 0.5 - 26 - 12 = -37.5 hours, times 15, is -562.5 degrees, reported without wrapping.
  expect_worked_cases({
      {"declination, Spencer, n 1",
       "energy_solar_declination",
       R"("n": 1, "method": "spencer")",
       {{"declination_deg", -23.06, D}, {"declination_rad", 0.006918 - 0.399912 - 0.006758 - 0.002697, 0}}},
      {"declination, Spencer, n 81",
       "energy_solar_declination",
       R"("n": 81, "method": "spencer")",
       {{"declination_deg", 0.33, D}}},
      {"declination, Spencer, n 172",
       "energy_solar_declination",
       R"("n": 172, "method": "spencer")",
       {{"declination_deg", 23.45, D}}},
      {"declination, Spencer, n 355",
       "energy_solar_declination",
       R"("n": 355, "method": "spencer")",
       {{"declination_deg", -23.42, D}}},
      {"declination, Cooper by default",
       "energy_solar_declination",
       R"("n": 172)",
       {{"declination_deg", 23.45, D}, {"declination_rad", 0.41, D}}},
      {"declination, Cooper, n 366 as n 1",
       "energy_solar_declination",
       R"("n": 366)",
       {{"declination_deg", -23.01, D}}},
      {"equation of time, Spencer, n 1",
       "energy_equation_of_time",
       R"("n": 1)",
       {{"eot_min", -2.90, D}, {"eot_s", -174.25, D}}},
      {"equation of time, Spencer, n 81", "energy_equation_of_time", R"("n": 81)", {{"eot_min", -7.55, D}}},
      {"equation of time, Spencer, n 172", "energy_equation_of_time", R"("n": 172)", {{"eot_min", -1.33, D}}},
      {"equation of time, Spencer, n 355", "energy_equation_of_time", R"("n": 355)", {{"eot_min", 2.17, D}}},
      {"equation of time, Spencer, n 45",
       "energy_equation_of_time",
       R"("n": 45)",
       {{"eot_min", -14.26, D}, {"eot_s", -855.43, D}}},
      {"equation of time, PVCDROM, B = 0",
       "energy_equation_of_time",
       R"("n": 81, "method": "pvcdrom")",
       {{"eot_min", -7.53, 0}, {"eot_s", -451.8, 0}}},
      {"equation of time, PVCDROM, n 300",
       "energy_equation_of_time",
       R"("n": 300, "method": "pvcdrom")",
       {{"eot_min", 16.36, D}, {"eot_s", 981.63, D}}},
      {"solar position, Boulder at 13:00",
       "energy_solar_position",
       R"("latitude": 40, "longitude": -105, "n": 172, "clock": 13, "utc_offset": -7)",
       {{"declination_deg", 23.45, D},
        {"eot_min", -1.33, D},
        {"hour_angle_deg", 14.67, D},
        {"zenith_deg", 20.66, D},
        {"elevation_deg", 69.34, D},
        {"azimuth_deg", 221.17, D}}},
      // Beyond +-180 the hour angle is reported as computed, and the sun
      // stays on its own side of the meridian: just west of north at
      // midnight, east of south in the late morning of the next solar day.
      {"solar position, hour angle below -180",
       "energy_solar_position",
       R"("latitude": 40, "longitude": -105, "n": 172, "clock": 0, "utc_offset": -7)",
       {{"hour_angle_deg", -180.33, D}, {"elevation_deg", -26.55, D}, {"azimuth_deg", 359.66, D}}},
      {"solar position, hour angle above 180",
       "energy_solar_position",
       R"("latitude": 40, "longitude": 0, "n": 172, "clock": 23.5, "utc_offset": -12)",
       {{"hour_angle_deg", 352.17, D}, {"zenith_deg", 17.82, D}, {"azimuth_deg", 155.89, D}}},
      {"sun angles, noon at the equinox",
       "energy_sun_angles",
       R"("latitude": 40, "declination": 0, "hour_angle": 0)",
       {{"zenith_deg", 40.0, 0}, {"elevation_deg", 50.0, 0}, {"azimuth_deg", 180.0, 0}}},
      {"sun angles, sunrise due east",
       "energy_sun_angles",
       R"("latitude": 0, "declination": 0, "hour_angle": -90)",
       {{"zenith_deg", 90.0, 0}, {"elevation_deg", 0.0, 0}, {"azimuth_deg", 90.0, 0}}},
      {"sun angles, afternoon",
       "energy_sun_angles",
       R"("latitude": 40, "declination": 23.45, "hour_angle": 30)",
       {{"zenith_deg", 30.18, D}, {"elevation_deg", 59.82, D}, {"azimuth_deg", 245.83, D}}},
      {"sun angles, midnight in the evening",
       "energy_sun_angles",
       R"("latitude": 40, "declination": 23.5, "hour_angle": 180)",
       {{"zenith_deg", 116.5, 0}, {"elevation_deg", -26.5, 0}, {"azimuth_deg", 360.0, 0}}},
      {"sun angles, midnight in the morning",
       "energy_sun_angles",
       R"("latitude": 40, "declination": -23.5, "hour_angle": -180)",
       {{"zenith_deg", 163.5, 0}, {"azimuth_deg", 0.0, 0}}},
      {"sun angles, near the pole",
       "energy_sun_angles",
       R"("latitude": 89.5, "declination": 23.45, "hour_angle": 0)",
       {{"zenith_deg", 66.05, D}, {"azimuth_deg", 180.0, 0}}},
      {"hour angle, Philadelphia",
       "energy_solar_time_hour_angle",
       R"("n": 172, "clock": 14.5, "longitude": -75, "utc_offset": -5)",
       {{"hour_angle_deg", 37.5 + -1.32825487122 / 4, 1e-9}, {"solar_time_h", 14.5 + -1.32825487122 / 60, 1e-10}}},
      {"hour angle at the zone's meridian",
       "energy_solar_time_hour_angle",
       R"("n": 81, "clock": 0.5, "longitude": -180, "utc_offset": 14)",
       {{"hour_angle_deg", -562.5 - 7.55 / 4, 0.01}}},
      {"sunrise, London at midsummer",
       "energy_sunrise_sunset",
       R"("latitude": 51.5, "longitude": 0, "n": 172, "utc_offset": 0)",
       {{"sunset_hour_angle_deg", 123.05, D}, {"day_length_h", 16.41, D}}},
      {"sunrise, equator at the equinox",
       "energy_sunrise_sunset",
       R"("latitude": 0, "longitude": 0, "n": 81, "utc_offset": 0)",
       {{"sunset_hour_angle_deg", 90.0, 0}, {"day_length_h", 12.0, 0}}},
      {"sunrise, just short of polar day",
       "energy_sunrise_sunset",
       R"("latitude": 66.5, "longitude": 0, "n": 172, "utc_offset": 0)",
       {{"day_length_h", 23.48, D}}},
      {"sunrise, southern winter",
       "energy_sunrise_sunset",
       R"("latitude": -51.5, "longitude": 0, "n": 172, "utc_offset": 0)",
       {{"sunset_hour_angle_deg", 56.95, D}, {"day_length_h", 7.59, D}}},
  });
}

// Covers the ordinary values together with the ends of the ranges and the caps, where a formula
// changes branch: irradiance 0 from zenith 90 onwards, clearness held at 1, air mass held at 12
// and direct irradiance floored at 0.
TEST(SolarSolve, SunlightThroughTheAtmosphere) {
  // The odd looking irradiances are chosen to hit a round clearness at zenith 0 on day 1. For
  // Erbs, 1366.1 × 1.03505 = 1413.981805, and a tenth of it gives kt 0.1 and a diffuse fraction of
  // 1 - 0.09 × 0.1 = 0.991. For DISC, 709.00925 is half of 1370 × 1.03505, so that model's row
  // rests on a different constant and the two must not be merged.
  expect_worked_cases({
      {"extraterrestrial, day 1",
       "energy_extraterrestrial_irradiance",
       R"("n": 1)",
       {{"G_on", 1413.981805, 0}, {"distance_factor", 1.03505, 0}}},
      {"extraterrestrial, ASCE, day 365",
       "energy_extraterrestrial_irradiance",
       R"("n": 365, "method": "asce", "solar_constant": 1367)",
       {{"G_on", 1412.111, 0}, {"distance_factor", 1.033, 0}}},
      {"extraterrestrial, ASCE, day 172",
       "energy_extraterrestrial_irradiance",
       R"("n": 172, "method": "asce", "solar_constant": 1367)",
       {{"distance_factor", 0.97, D}}},
      {"Haurwitz, 30 degrees", "energy_clear_sky_haurwitz", R"("zenith": 30)", {{"ghi", 888.27, D}}},
      {"Haurwitz, 60 degrees", "energy_clear_sky_haurwitz", R"("zenith": 60)", {{"ghi", 487.89, D}}},
      {"Haurwitz, 89 degrees", "energy_clear_sky_haurwitz", R"("zenith": 89)", {{"ghi", 0.65, D}}},
      {"Haurwitz, 90 degrees", "energy_clear_sky_haurwitz", R"("zenith": 90)", {{"ghi", 0.0, 0}}},
      {"Haurwitz, 180 degrees", "energy_clear_sky_haurwitz", R"("zenith": 180)", {{"ghi", 0.0, 0}}},
      {"air mass, default model",
       "energy_air_mass",
       R"("zenith": 60)",
       {{"AM_relative", 1.99, D}, {"AM_absolute", 1.99, D}}},
      {"air mass, simple at 60",
       "energy_air_mass",
       R"("zenith": 60, "model": "simple")",
       {{"AM_relative", 2.0, 0}, {"AM_absolute", 2.0, 0}}},
      {"air mass, simple at 850 hPa",
       "energy_air_mass",
       R"("zenith": 48.2, "model": "simple", "pressure": 85000)",
       {{"AM_relative", 1.50, D}, {"AM_absolute", 1.26, D}}},
      {"air mass, zenith 0 at half an atmosphere",
       "energy_air_mass",
       R"("zenith": 0, "model": "simple", "pressure": 50662.5)",
       {{"AM_relative", 1.0, 0}, {"AM_absolute", 0.5, 0}}},
      {"Ineichen, documented",
       "energy_clear_sky_ineichen",
       R"("zenith": 30, "linke_turbidity": 3, "altitude": 500, "n": 172)",
       {{"ghi", 885.00, D}, {"dni", 910.14, D}, {"dhi", 96.80, D}, {"AM_absolute", 1.09, D}}},
      {"Ineichen, turbid",
       "energy_clear_sky_ineichen",
       R"("zenith": 30, "linke_turbidity": 4, "altitude": 500, "n": 172)",
       {{"ghi", 848.19, D}, {"dni", 825.30, D}, {"dhi", 133.45, D}}},
      {"Ineichen, at the horizon high up",
       "energy_clear_sky_ineichen",
       R"("zenith": 89.9, "linke_turbidity": 10, "altitude": 9000, "n": 1)",
       {{"ghi", 0.78, D}, {"dni", 0.21, D}, {"dhi", 0.78, D}, {"AM_absolute", 11.06, D}}},
      {"Erbs, documented",
       "energy_erbs_decomposition",
       R"("ghi": 600, "zenith": 35, "n": 172)",
       {{"kt", 0.55, D}, {"diffuse_fraction", 0.54, D}, {"dhi", 324.92, D}, {"dni", 335.81, D}}},
      {"Erbs, kt 0.1 on day 1",
       "energy_erbs_decomposition",
       R"("ghi": 141.3981805, "zenith": 0, "n": 1)",
       {{"kt", 0.1, 0}, {"diffuse_fraction", 0.991, 0}, {"dhi", 140.13, D}, {"dni", 1.27, D}}},
      {"Erbs, clearness capped",
       "energy_erbs_decomposition",
       R"("ghi": 900, "zenith": 80, "n": 1)",
       {{"kt", 1.0, 0}, {"diffuse_fraction", 0.165, 0}, {"dhi", 148.5, 0}}},
      {"DISC, documented",
       "energy_disc_dni",
       R"("ghi": 600, "zenith": 35, "n": 172)",
       {{"dni", 266.33, D}, {"kt", 0.55, D}, {"airmass", 1.22, D}}},
      {"DISC, kt 0.5 on day 1",
       "energy_disc_dni",
       R"("ghi": 709.0092500000001, "zenith": 0, "n": 1)",
       {{"kt", 0.5, 0}, {"dni", 163.64, D}}},
      {"DISC, air mass capped",
       "energy_disc_dni",
       R"("ghi": 600, "zenith": 85, "n": 172, "pressure": 120000)",
       {{"airmass", 12.0, 0}, {"kt", 1.0, 0}, {"dni", 277.43, D}}},
      {"DISC, near the horizon",
       "energy_disc_dni",
       R"("ghi": 600, "zenith": 85, "n": 172)",
       {{"airmass", 10.32, D}, {"dni", 317.65, D}}},
      {"DISC, floored at 0",
       "energy_disc_dni",
       R"("ghi": 50, "zenith": 0, "n": 1)",
       {{"dni", 0.0, 0}, {"kt", 0.04, D}}},
      {"DISC, any ghi beyond I0", "energy_disc_dni", R"("ghi": 2000, "zenith": 0, "n": 1)", {{"dni", 933.28, D}}},
  });
}

// The relative air mass near the horizon by every model; Young and Irvine
// (1967) turns negative there, as the published formula does.
TEST(SolarSolve, AirMassNearTheHorizon) {
  // One row holds one model with its expected air mass at two zeniths. The models nearly agree at
  // 85 degrees and spread widely at 89, so the second column is the one that tells them apart.
  struct Row {
    const char* model;
    double at_85;
    double at_89;
  };
  // The simple model is the plain secant and can be checked by hand: 1 / cos 85° = 11.47 and 1 /
  // cos 89° = 57.30. The others, apart from the negative one, stay far below it at 89 degrees.
  const Row rows[] = {
      {"kastenyoung1989", 10.31, 26.31}, {"kasten1966", 10.32, 26.31},       {"simple", 11.47, 57.30},
      {"pickering2002", 10.33, 26.64},   {"youngirvine1967", 9.67, -168.38}, {"young1994", 10.06, 23.46},
      {"gueymard1993", 10.30, 26.44},    {"gueymard2003", 10.31, 26.33},
  };
  // Eight models at two zeniths make sixteen requests.
  for (const Row& row : rows) {
    // The zenith is an int in both pairs, so std::to_string writes 85 and not 85.000000. Both
    // pairs must have the same type, or the braced list would not compile.
    for (const auto& [zenith, expected] : {std::pair{85, row.at_85}, std::pair{89, row.at_89}}) {
      // The request text is assembled by hand, so the model name needs its own escaped quotes to
      // remain a JSON string.
      const qv::Answer answer =
          solve_text("energy_air_mass", "\"zenith\": " + std::to_string(zenith) + ", \"model\": \"" + row.model + "\"");
      // Fatal, because an unsolved answer has no output to compare. The first such failure ends
      // the whole test, and the models after it are not tried.
      ASSERT_EQ(answer.outcome, qv::kSolved) << row.model << " " << zenith << ": " << answer.message;
      // The pressure is left at its default, and the relative air mass is the output read, so the
      // expected figures depend on zenith and model alone.
      EXPECT_NEAR(output_of(answer, "AM_relative"), expected, D) << row.model << " " << zenith;
    }
  }
}

// Puts one sky through the five transposition models, then checks the angle of incidence at its
// corner cases. The shared rows would catch a change that touched the beam or the ground part in
// just one of the models.
TEST(SolarSolve, TiltedSurfaces) {
  // The global irradiance is made to agree with the other two: 800 × cos 30° + 100 = 792.82. With
  // a tilt of 30 towards the south and the sun at zenith 30 in the south, the beam falls square on
  // the plane. The ground part is then 792.82 × 0.2 × (1 - cos 30°) / 2 = 10.62.
  const char* const plane = R"("tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 800, )"
                            R"("ghi": 792.820323027551, "dhi": 100, "albedo": 0.2)";
  // Three of the models need the day of the year, so it is added to a copy and the shorter text
  // stays usable for the isotropic and Klucher requests.
  const std::string with_day = std::string(plane) + R"(, "n": 172)";
  // The sun on the plane's normal: the same beam and ground parts in every
  // model, only the sky part differs.
  const std::vector<Expected> common = {
      {"aoi_deg", 0.0, 0}, {"poa_direct", 800.0, 0}, {"poa_ground_diffuse", 10.62, D}};
  // The key doubles as the row's name, so a failure shows which model it came from.
  for (const char* key : {"energy_poa_isotropic", "energy_poa_klucher"}) expect_worked_cases({{key, key, plane, common}});
  // The row keeps a bare pointer into with_day, so that string has to stay alive and unchanged
  // until the call returns.
  for (const char* key : {"energy_poa_haydavies", "energy_poa_reindl", "energy_poa_perez"})
    expect_worked_cases({{key, key, with_day.c_str(), common}});
  // The Perez total is the sum of its parts: 800 + 10.62 + 113.16 = 923.78. The isotropic sky part
  // is 100 × (1 + cos 30°) / 2 = 93.30. For the sun along a wall the cosine is 6.1e-17 and not 0,
  // because cos 90° is not exactly zero in doubles.
  expect_worked_cases({
      {"Perez sky", "energy_poa_perez", with_day.c_str(), {{"poa_sky_diffuse", 113.16, D}, {"poa_global", 923.78, D}}},
      {"isotropic sky", "energy_poa_isotropic", plane, {{"poa_sky_diffuse", 93.30, D}}},
      {"angle of incidence",
       "energy_angle_of_incidence",
       R"("tilt": 30, "surface_azimuth": 180, "zenith": 40, "azimuth": 160)",
       {{"aoi_deg", 15.11, D}, {"cos_aoi", 0.97, D}}},
      {"angle of incidence, steeper",
       "energy_angle_of_incidence",
       R"("tilt": 31, "surface_azimuth": 180, "zenith": 40, "azimuth": 160)",
       {{"aoi_deg", 14.60, D}}},
      {"horizontal surface",
       "energy_angle_of_incidence",
       R"("tilt": 0, "surface_azimuth": 180, "zenith": 60, "azimuth": 100)",
       {{"aoi_deg", 60.0, 0}, {"cos_aoi", 0.5, 0}}},
      {"sun on the normal",
       "energy_angle_of_incidence",
       R"("tilt": 0, "surface_azimuth": 180, "zenith": 0, "azimuth": 0)",
       {{"aoi_deg", 0.0, 0}, {"cos_aoi", 1.0, 0}}},
      {"sun behind a wall",
       "energy_angle_of_incidence",
       R"("tilt": 90, "surface_azimuth": 180, "zenith": 90, "azimuth": 0)",
       {{"aoi_deg", 180.0, 0}, {"cos_aoi", -1.0, 0}}},
      {"sun along a wall",
       "energy_angle_of_incidence",
       R"("tilt": 90, "surface_azimuth": 90, "zenith": 0, "azimuth": 0)",
       {{"aoi_deg", 90.0, 0}, {"cos_aoi", 6.12323399574e-17, 0}}},
      {"horizontal plane",
       "energy_poa_isotropic",
       R"("tilt": 0, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 800, "ghi": 792.820323027551, )"
       R"("dhi": 100, "albedo": 0.2)",
       {{"poa_ground_diffuse", 0.0, 0}, {"poa_sky_diffuse", 100.0, 0}, {"aoi_deg", 30.0, 0}}},
      // The diffuse light may exceed the global within the tolerance.
      {"dhi a little above ghi",
       "energy_poa_klucher",
       R"("tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 0, "ghi": 100, )"
       R"("dhi": 100.0000000001, "albedo": 0.2)",
       {{"poa_direct", 0.0, 0}}},
  });
}

// ---------------------------------------------------------------------------
// Refusals through solve

constexpr const char* kLatitudeMessage = "the latitude must lie between -90 and 90 degrees";
// These texts are compared in full, so a change of wording in the bodies has to be made here too.
// They are shared between solve and the direct calls further down, which keeps both routes to the
// same wording.
constexpr const char* kLongitudeMessage = "the longitude must lie between -180 and 180 degrees (east positive)";
// The range is lopsided on purpose: -12 and +14 pass, -12.5 and 14.5 do not.
constexpr const char* kUtcMessage = "the UTC offset must lie between -12 and +14 hours";
// The text says "from 0 to 24", yet 24 itself is refused in the rows below. Midnight at the end of
// a day has to be given as 0 on the next day.
constexpr const char* kClockMessage = "the clock time must be from 0 to 24 hours (decimal hours or hh:mm)";

// Some rows break two rules at once to fix the order of the checks. With latitude 95 and
// declination 30 both are out of range, and the latitude must be the one reported; swapping the
// checks would change the message a user sees.
TEST(SolarRefusals, SunPosition) {
  expect_refusals(
      "energy_sun_angles",
      {
          {"latitude at the pole", R"("latitude": 90, "declination": 0, "hour_angle": 0)", kLatitudeMessage},
          {"latitude before declination", R"("latitude": 95, "declination": 30, "hour_angle": 0)", kLatitudeMessage},
          {"declination", R"("latitude": 40, "declination": 30, "hour_angle": 0)",
           "the declination must lie between -23.5 and 23.5 degrees"},
          {"hour angle", R"("latitude": 40, "declination": 0, "hour_angle": 181)",
           "the hour angle must lie between -180 and 180 degrees"},
      });
  // The last row gives longitude 200 and clock 25, both out of range, and expects the longitude
  // message: the site is checked before the clock.
  expect_refusals(
      "energy_solar_position",
      {
          {"latitude", R"("latitude": 90, "longitude": 0, "n": 172, "clock": 12, "utc_offset": 0)", kLatitudeMessage},
          {"longitude", R"("latitude": 40, "longitude": 180.5, "n": 172, "clock": 12, "utc_offset": 0)",
           kLongitudeMessage},
          {"UTC offset", R"("latitude": 40, "longitude": 0, "n": 172, "clock": 12, "utc_offset": -12.5)", kUtcMessage},
          {"clock 24", R"("latitude": 40, "longitude": 0, "n": 172, "clock": 24, "utc_offset": 0)", kClockMessage},
          {"clock before midnight", R"("latitude": 40, "longitude": 0, "n": 172, "clock": -0.5, "utc_offset": 0)",
           kClockMessage},
          {"site before clock", R"("latitude": 40, "longitude": 200, "n": 172, "clock": 25, "utc_offset": 0)",
           kLongitudeMessage},
      });
}

// The same site and clock limits reached through other capabilities, plus the days on which there
// is no sunrise to compute.
TEST(SolarRefusals, SolarTimeAndSunrise) {
  expect_refusals(
      "energy_solar_time_hour_angle",
      {
          {"clock 25", R"("n": 172, "clock": 25, "longitude": -75, "utc_offset": -5)", kClockMessage},
          {"clock 24", R"("n": 172, "clock": 24, "longitude": -75, "utc_offset": -5)", kClockMessage},
          {"UTC offset", R"("n": 172, "clock": 12, "longitude": -75, "utc_offset": 14.5)", kUtcMessage},
          {"longitude before clock", R"("n": 172, "clock": 25, "longitude": 200, "utc_offset": -5)", kLongitudeMessage},
      });
  // Sunrise needs the arc cosine of -tan(latitude) × tan(declination), which has no value once the
  // product passes 1 in size. On day 172 the declination is 23.45, so the limit is near 90 - 23.45
  // = 66.55 degrees: 66.5 is solved in the geometry test with a day of 23.48 hours, while 66.6 is
  // refused here.
  const char* polar = "the sun does not rise or does not set on this day at this latitude (polar day or night)";
  // One message serves polar day and polar night. The poles themselves are stopped earlier by the
  // latitude check, where the tangent has no usable value, so they expect a different text.
  expect_refusals(
      "energy_sunrise_sunset",
      {
          {"polar day", R"("latitude": 66.6, "longitude": 0, "n": 172, "utc_offset": 0)", polar},
          {"polar day far north", R"("latitude": 80, "longitude": 0, "n": 172, "utc_offset": 0)", polar},
          {"polar night", R"("latitude": -66.6, "longitude": 0, "n": 172, "utc_offset": 0)", polar},
          {"the pole", R"("latitude": 90, "longitude": 0, "n": 172, "utc_offset": 0)", kLatitudeMessage},
          {"the south pole", R"("latitude": -90, "longitude": 0, "n": 172, "utc_offset": 0)", kLatitudeMessage},
          {"UTC offset", R"("latitude": 40, "longitude": 0, "n": 172, "utc_offset": 15)", kUtcMessage},
      });
}

// Covers the input ranges of the irradiance capabilities, with values just outside a limit where
// the limit is a number, such as 0.99 and 10.01 for a turbidity from 1 to 10.
TEST(SolarRefusals, SunlightThroughTheAtmosphere) {
  expect_refusals(
      "energy_extraterrestrial_irradiance",
      {
          {"zero", R"("n": 1, "solar_constant": 0)", "the solar constant must be a positive number"},
          {"negative", R"("n": 1, "solar_constant": -1367)", "the solar constant must be a positive number"},
      });
  // The upper limit here is 180, not 90: a sun below the horizon is a valid input and gives 0, as
  // the solved row at 180 degrees shows.
  expect_refusals("energy_clear_sky_haurwitz",
                  {
                      {"200", R"("zenith": 200)", "the zenith angle must lie between 0 and 180 degrees"},
                      {"-1", R"("zenith": -1)", "the zenith angle must lie between 0 and 180 degrees"},
                  });
  // The upper end is excluded, so 90 itself must be refused. The row with zenith 95 and pressure 0
  // breaks both rules and fixes that the zenith is reported first.
  const char* am_zenith = "the zenith angle must be from 0 up to (not including) 90 degrees";
  expect_refusals(
      "energy_air_mass",
      {
          {"90", R"("zenith": 90)", am_zenith},
          {"95 before the pressure", R"("zenith": 95, "pressure": 0)", am_zenith},
          {"zero pressure", R"("zenith": 30, "pressure": 0)", "the pressure must be a positive number"},
          {"negative pressure", R"("zenith": 30, "pressure": -1)", "the pressure must be a positive number"},
      });
  // The zenith is checked against the horizon and has its own wording, separate from the air mass
  // message, although both stop at 90 degrees.
  const char* above = "the sun must be above the horizon (apparent zenith below 90 degrees)";
  // The altitude and turbidity rows sit one step outside the range, while the solved rows use 9000
  // m and turbidity 10, so the two tests together show that the upper ends belong to the range.
  expect_refusals("energy_clear_sky_ineichen",
                  {
                      {"zenith 95", R"("zenith": 95, "linke_turbidity": 3, "altitude": 500, "n": 172)", above},
                      {"zenith 90", R"("zenith": 90, "linke_turbidity": 3, "altitude": 500, "n": 172)", above},
                      {"turbidity 0.99", R"("zenith": 30, "linke_turbidity": 0.99, "altitude": 500, "n": 172)",
                       "the Linke turbidity must lie between 1 and 10"},
                      {"turbidity 10.01", R"("zenith": 30, "linke_turbidity": 10.01, "altitude": 500, "n": 172)",
                       "the Linke turbidity must lie between 1 and 10"},
                      {"altitude 9001", R"("zenith": 30, "linke_turbidity": 3, "altitude": 9001, "n": 172)",
                       "the altitude must lie between -500 m and 9000 m"},
                      {"altitude -501", R"("zenith": 30, "linke_turbidity": 3, "altitude": -501, "n": 172)",
                       "the altitude must lie between -500 m and 9000 m"},
                  });
  // Erbs and DISC share this limit. Zenith 85 is solved for DISC in the worked rows, so the bound
  // is included; 88 and 89 are refused although the sun is still above the horizon.
  const char* zenith_85 = "the zenith angle must lie between 0 and 85 degrees";
  expect_refusals("energy_erbs_decomposition", {
                                                   {"zenith 88", R"("ghi": 600, "zenith": 88, "n": 172)", zenith_85},
                                                   {"zenith -1", R"("ghi": 600, "zenith": -1, "n": 172)", zenith_85},
                                                   {"ghi 0", R"("ghi": 0, "zenith": 35, "n": 172)",
                                                    "the global horizontal irradiance must be a positive number"},
                                               });
  // One text covers two inputs, so it cannot say which of them was at fault. The rows therefore
  // set just one of the two to 0 at a time.
  const char* disc_positive = "the global horizontal irradiance and the pressure must be a positive number";
  expect_refusals("energy_disc_dni",
                  {
                      {"zenith 89", R"("ghi": 600, "zenith": 89, "n": 172)", zenith_85},
                      {"ghi 0", R"("ghi": 0, "zenith": 35, "n": 172)", disc_positive},
                      {"pressure 0", R"("ghi": 600, "zenith": 35, "n": 172, "pressure": 0)", disc_positive},
                  });
}

// Ends with a comma and a space, so it is not a complete set of inputs: the irradiances and the
// albedo must be appended. It fixes the zenith at 30 and the direct irradiance at 800, and rows
// that vary either of these spell out the whole text instead.
constexpr const char* kPlane = R"("tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 800, )";

// Checks the angle limits once on the angle of incidence, then the limits that the sky models add:
// albedo, irradiances, horizon, and the narrower ones of Perez.
TEST(SolarRefusals, TiltedSurfaces) {
  // Shared by two rows. With tilt -5 and surface azimuth 400 both wrong, the tilt is reported, so
  // the angles are checked in the order tilt first, then surface azimuth.
  const char* tilt = "the tilt must lie between 0 and 180 degrees";
  expect_refusals(
      "energy_angle_of_incidence",
      {
          {"surface azimuth 400", R"("tilt": 30, "surface_azimuth": 400, "zenith": 60, "azimuth": 100)",
           "the surface azimuth must lie between 0 and 360 degrees (clockwise from north)"},
          {"tilt before surface azimuth", R"("tilt": -5, "surface_azimuth": 400, "zenith": 60, "azimuth": 100)", tilt},
          {"tilt 181", R"("tilt": 181, "surface_azimuth": 180, "zenith": 60, "azimuth": 100)", tilt},
          {"zenith before azimuth", R"("tilt": 30, "surface_azimuth": 180, "zenith": 200, "azimuth": -1)",
           "the solar zenith must lie between 0 and 180 degrees"},
          {"azimuth 360.5", R"("tilt": 30, "surface_azimuth": 180, "zenith": 60, "azimuth": 360.5)",
           "the solar azimuth must lie between 0 and 360 degrees"},
      });
  // Valid irradiances and albedo to finish a request whose angles or direct irradiance are being
  // tested, so that nothing else in it can cause the refusal.
  const std::string rest = R"("ghi": 792.820323027551, "dhi": 100, "albedo": 0.2)";
  // Exceeds the global by 1e-6, which is refused. The solved row with 100.0000000001 exceeds it by
  // 1e-10 and passes, so the two hold the tolerance between those sizes.
  const std::string more_diffuse = R"("ghi": 100, "dhi": 100.000001, "albedo": 0.2)";
  const char* albedo = "the albedo must lie between 0 and 1";
  const char* horizon = "the sun must be above the horizon (zenith below 90 degrees)";
  const char* exceeds = "the diffuse horizontal irradiance cannot exceed the global horizontal irradiance";
  // These two models take no day, which is why their requests have no "n".
  for (const char* key : {"energy_poa_isotropic", "energy_poa_klucher"}) {
    // The joined strings are named variables because the rows store pointers from c_str(). They
    // must outlive the call to expect_refusals.
    const std::string albedo_15 = std::string(kPlane) + R"("ghi": 792.820323027551, "dhi": 100, "albedo": 1.5)";
    const std::string dhi_above = std::string(kPlane) + more_diffuse;
    // Zenith 90 exactly: the horizon itself counts as not above it.
    const std::string sun_down =
        R"("tilt": 30, "surface_azimuth": 180, "zenith": 90, "azimuth": 180, "dni": 800, )" + rest;
    // The direct irradiance of -1 is the one invalid input here, since the message covers the
    // three irradiances together.
    const std::string negative =
        R"("tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": -1, )" + rest;
    // The same four rows run for both models, so the checks and their wording have to stay common
    // to them.
    expect_refusals(key, {
                             {"albedo 1.5", albedo_15.c_str(), albedo},
                             {"dhi above ghi", dhi_above.c_str(), exceeds},
                             {"zenith 90", sun_down.c_str(), horizon},
                             {"negative dni", negative.c_str(), "the irradiances must be zero or positive"},
                         });
  }
  // The albedo is checked before the day.
  for (const char* key : {"energy_poa_haydavies", "energy_poa_reindl"}) {
    // Same invalid albedo with a valid day added, as these models require one.
    const std::string albedo_15 =
        std::string(kPlane) + R"("ghi": 792.820323027551, "dhi": 100, "albedo": 1.5, "n": 172)";
    expect_refusals(key, {{"albedo 1.5", albedo_15.c_str(), albedo}});
  }
  // Zero diffuse light passes the general irradiance check, where dhi 0 is allowed, but the Perez
  // clearness divides by it, so this model needs a rule of its own.
  const std::string perez_dhi_0 = std::string(kPlane) + R"("ghi": 792.820323027551, "dhi": 0, "albedo": 0.2, "n": 172)";
  // The limit of 87 is excluded: 87 itself is refused although the message reads "between 0 and
  // 87". The other sky models in this test are stopped at 90 instead.
  const std::string perez_87 =
      R"("tilt": 30, "surface_azimuth": 180, "zenith": 87, "azimuth": 180, "dni": 800, )" + rest + R"(, "n": 172)";
  const std::string perez_azimuth =
      R"("tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 361, "dni": 800, )" + rest + R"(, "n": 172)";
  // Both the diffuse irradiance and the albedo are invalid. The expected message names the diffuse
  // one, which fixes the order of the two checks.
  const std::string perez_both = std::string(kPlane) + R"("ghi": 792.820323027551, "dhi": 0, "albedo": 1.5, "n": 172)";
  // The rows mix the rules special to Perez with one from the shared angle checks, to show that a
  // request to this model still goes through the latter.
  expect_refusals(
      "energy_poa_perez",
      {
          {"dhi 0", perez_dhi_0.c_str(), "the Perez model needs a positive diffuse irradiance"},
          {"zenith 87", perez_87.c_str(), "the zenith angle must lie between 0 and 87 degrees"},
          {"azimuth 361", perez_azimuth.c_str(), "the solar azimuth must lie between 0 and 360 degrees"},
          {"diffuse before albedo", perez_both.c_str(), "the Perez model needs a positive diffuse irradiance"},
      });
}

// ---------------------------------------------------------------------------
// Messages the request's own checks pre-empt, on the bodies

constexpr const char* kDayMessage = "the day of the year n must be a whole number from 1 to 366";

// Calls the bodies directly with values that a request would have refused earlier, such as day 0,
// a day given as 172.0, or NaN. This is also where the order between the day check and the others
// is fixed, since through solve the day would be stopped first.
TEST(SolarBodies, DayClockAndOrderMessages) {
  using energy::energy_solar_position;
  struct Case {
    const char* name;
    // Stored as a callable, so no body runs while the table is being built and each runs next to
    // the comparison that carries its name.
    std::function<PyResult()> run;
    const char* message;
  };
  // The place of the day check differs between bodies. Solar position reports day 0 even when its
  // other inputs are wrong too, and Erbs and DISC report the day before the zenith, but Ineichen
  // reports the zenith first and Perez the albedo first. Moving the check in one of them changes
  // the message expected here.
  const std::vector<Case> cases = {
      {"day 172.0 as a float", [] { return energy::energy_solar_declination(f(172.0), s("cooper")); }, kDayMessage},
      {"day 0", [] { return energy::energy_equation_of_time(i(0), s("spencer")); }, kDayMessage},
      {"day 367", [] { return energy::energy_extraterrestrial_irradiance(i(367), s("spencer"), f(1366.1)); },
       kDayMessage},
      {"day before the solar constant",
       [] { return energy::energy_extraterrestrial_irradiance(i(0), s("spencer"), f(0.0)); }, kDayMessage},
      {"day 0 before every other input",
       [] { return energy_solar_position(f(95.0), f(200.0), i(0), f(30.0), f(20.0)); }, kDayMessage},
      {"clock 24", [] { return energy_solar_position(f(40.0), f(-105.0), i(172), f(24.0), f(-7.0)); }, kClockMessage},
      {"clock NaN", [] { return energy::energy_solar_time_hour_angle(i(172), f(kNaN), f(0.0), f(0.0)); },
       kClockMessage},
      {"sunrise on day 400", [] { return energy::energy_sunrise_sunset(f(40.0), f(0.0), i(400), f(0.0)); },
       kDayMessage},
      {"Erbs day before zenith", [] { return energy::energy_erbs_decomposition(f(600.0), f(88.0), i(0)); },
       kDayMessage},
      {"DISC day before zenith", [] { return energy::energy_disc_dni(f(600.0), f(89.0), i(367), f(101325.0)); },
       kDayMessage},
      {"Ineichen zenith before day", [] { return energy::energy_clear_sky_ineichen(f(95.0), f(3.0), f(500.0), i(0)); },
       "the sun must be above the horizon (apparent zenith below 90 degrees)"},
      {"Ineichen day", [] { return energy::energy_clear_sky_ineichen(f(30.0), f(3.0), f(500.0), i(0)); }, kDayMessage},
      {"Hay-Davies day",
       [] {
         // The other inputs are valid, with diffuse 100 below global 900, so the day is what
         // remains to be refused.
         return energy::energy_poa_haydavies(f(30.0), f(180.0), f(30.0), f(180.0), f(800.0), f(900.0), f(100.0), f(0.2),
                                             i(0));
       },
       kDayMessage},
      {"Perez albedo before day",
       [] {
         // Albedo 1.5 and day 0 are both invalid; the albedo must win.
         return energy::energy_poa_perez(f(30.0), f(180.0), f(30.0), f(180.0), f(800.0), f(900.0), f(100.0), f(1.5),
                                         i(0));
       },
       "the albedo must lie between 0 and 1"},
      {"air mass zenith as text", [] { return energy::energy_air_mass(s("60"), s("simple"), f(101325.0)); },
       "the zenith angle must be from 0 up to (not including) 90 degrees"},
      {"Haurwitz NaN", [] { return energy::energy_clear_sky_haurwitz(f(kNaN)); },
       "the zenith angle must lie between 0 and 180 degrees"},
  };
  // value_message returns a bracketed note if the body succeeded or failed with another kind of
  // error, so those cases fail the comparison with a readable reason.
  for (const Case& c : cases) EXPECT_EQ(value_message(c.run()), c.message) << c.name;
}

// The isotropic and Klucher models never look at a day; a model text other
// than the three named ones is Reindl.
TEST(SolarBodies, TranspositionModelChoice) {
  // Fixes the geometry and the irradiances and leaves the model and the day open. The inputs are
  // those of the tilted surface test, so the isotropic sky part of 93.30 can be compared with it.
  auto run = [](const char* model, PyValue n) {
    // The day is taken by value and moved on; the lambda does not use it again.
    return energy::transpose_to_plane(s(model), f(30.0), f(180.0), f(30.0), f(180.0), f(800.0), f(792.820323027551),
                                      f(100.0), f(0.2), std::move(n));
  };
  // Passing None as the day proves that this branch does not check it, as a day check would refuse
  // None.
  EXPECT_NEAR(entry_of(run("isotropic", none()), "poa_sky_diffuse"), 93.30, D);
  EXPECT_TRUE(run("klucher", none()).ok());
  // Day 0 is refused here, so the choice of the model decides whether the day is validated at all.
  EXPECT_EQ(value_message(run("haydavies", i(0))), kDayMessage);
  // The capital letter makes the first name match none of the known ones, so it takes the
  // remaining branch. The comparison cannot pass by both calls failing, because entry_of would
  // then give NaN on both sides.
  EXPECT_EQ(entry_of(run("Reindl", i(172)), "poa_sky_diffuse"), entry_of(run("reindl", i(172)), "poa_sky_diffuse"));
  // Klucher with no light at all: F is 0 and the sky part is isotropic.
  PyResult dark = energy::transpose_to_plane(s("klucher"), f(30.0), f(180.0), f(30.0), f(180.0), f(0.0), f(0.0), f(0.0),
                                             f(0.2), none());
  // Must be a true 0.0. A division by the zero global irradiance would end in an error, and
  // entry_of would turn that into NaN and fail the check.
  EXPECT_EQ(entry_of(dark, "poa_global"), 0.0) << shown(dark);
  // Reindl with ghi 0 has no horizon term and divides by nothing.
  PyResult reindl_dark = energy::transpose_to_plane(s("reindl"), f(30.0), f(180.0), f(30.0), f(180.0), f(0.0), f(0.0),
                                                    f(0.0), f(0.2), i(172));
  // Day 172 is given because this model checks it, unlike Klucher above.
  EXPECT_EQ(entry_of(reindl_dark, "poa_global"), 0.0) << shown(reindl_dark);
}

// Choices outside the declared ones take the remaining branch; the bodies
// never refuse a method or a model.
TEST(SolarBodies, MethodsOutsideTheChoices) {
  // Names are matched with their case, so "Cooper" is not Cooper's method and falls through to
  // Spencer's. Near day 172 both give about 23.45, so only an exact comparison can tell them
  // apart.
  EXPECT_EQ(entry_of(energy::energy_solar_declination(i(172), s("Cooper")), "declination_deg"),
            entry_of(energy::energy_solar_declination(i(172), s("spencer")), "declination_deg"));
  // -7.53 is the PVCDROM value for day 81, where its angle is 0; Spencer's series gives -7.55 on
  // that day. The upper-case name has therefore landed in the PVCDROM branch.
  EXPECT_EQ(entry_of(energy::energy_equation_of_time(i(81), s("SPENCER")), "eot_min"), -7.53);
  // A method that is not even text is accepted. The result is Spencer's, 1366.1 × 1.03505; the
  // ASCE factor for day 1 is about 1.033 and would give about 1411.2.
  EXPECT_EQ(entry_of(energy::energy_extraterrestrial_irradiance(i(1), i(7), f(1366.1)), "G_on"), 1413.981805);
  // The last model in the chain is the one that takes unknown names, so a new model has to be
  // placed before it or it would change what such a name returns.
  EXPECT_EQ(entry_of(energy::energy_air_mass(f(60.0), s("no such model"), f(101325.0)), "AM_relative"),
            entry_of(energy::energy_air_mass(f(60.0), s("gueymard2003"), f(101325.0)), "AM_relative"));
}

// ---------------------------------------------------------------------------
// Shared kernels

TEST(SolarKernels, CheckDayOfYear) {
  // The kernel accepts whole numbers and refuses floats, even 172.0 with nothing after the point.
  // True passes because a Python bool is an integer with the value 1.
  struct Case {
    const char* name;
    PyValue n;
    bool passes;
  };
  // Both ends, 1 and 366, are inside the range, and 0 and 367 are the nearest values outside it.
  // Day 366 is accepted without a year, so nothing checks whether the year is a leap year.
  const Case cases[] = {
      {"1", i(1), true},          {"366", i(366), true},     {"true counts as 1", PyValue::from_bool(true), true},
      {"0", i(0), false},         {"367", i(367), false},    {"-5", i(-5), false},
      {"172.0", f(172.0), false}, {"text", s("172"), false}, {"None", none(), false},
  };
  for (const Case& c : cases) {
    // Text and None must come back as the ordinary day message, not as a type error from a
    // comparison.
    PyResult r = energy::check_day_of_year(c.n);
    if (c.passes) {
      // Success is a None value, so the kernel acts purely as a gate and callers go on using their
      // own n.
      EXPECT_TRUE(r.ok() && r.value().is_none()) << c.name << ": " << shown(r);
    } else {
      EXPECT_EQ(value_message(r), kDayMessage) << c.name;
    }
  }
}

// Each of the three inputs may be None, which skips its check. That lets capabilities without a
// latitude, such as the hour angle, use the same kernel.
TEST(SolarKernels, CheckSite) {
  struct Case {
    const char* name;
    PyValue latitude, longitude, utc_offset;
    const char* message;  // null: passes
  };
  // The latitude limits are excluded while those of the longitude and the offset are included: 90
  // and -90 are refused, but 180, -180, -12 and 14 pass. NaN and text must give the same range
  // message, so a check written as two plain "outside" comparisons would let NaN through.
  const Case cases[] = {
      {"all absent", none(), none(), none(), nullptr},
      {"89.5", f(89.5), none(), none(), nullptr},
      {"latitude 90", f(90.0), none(), none(), kLatitudeMessage},
      {"latitude -90", i(-90), none(), none(), kLatitudeMessage},
      {"latitude 95", f(95.0), none(), none(), kLatitudeMessage},
      {"latitude NaN", f(kNaN), none(), none(), kLatitudeMessage},
      {"latitude as text", s("40"), none(), none(), kLatitudeMessage},
      {"longitude bounds", none(), f(-180.0), i(-12), nullptr},
      {"longitude 180, offset 14", none(), i(180), f(14.0), nullptr},
      {"longitude 180.5", none(), f(180.5), none(), kLongitudeMessage},
      {"offset -12.5", none(), none(), f(-12.5), kUtcMessage},
      {"offset 14.5", none(), none(), f(14.5), kUtcMessage},
      {"latitude before longitude", f(95.0), f(200.0), none(), kLatitudeMessage},
  };
  for (const Case& c : cases) {
    // The inputs are passed on their own, without a day or a clock, so these rows say nothing
    // about how those are ordered against the site.
    PyResult r = energy::check_site(c.latitude, c.longitude, c.utc_offset);
    // A null message marks a row that must pass, which keeps accepted and refused sites in one
    // table.
    if (c.message == nullptr) {
      EXPECT_TRUE(r.ok()) << c.name << ": " << shown(r);
    } else {
      EXPECT_EQ(value_message(r), c.message) << c.name;
    }
  }
}

// Pins the day angle as 2π × (n - offset) / 365 and the series built on it. Exact comparisons are
// used where the arithmetic leaves no rounding, so rearranging the order of operations can break
// them.
TEST(SolarKernels, DayAngleAndSpencerSeries) {
  // The second argument is subtracted from the day, so day 1 with offset 1 gives 0. The result
  // must still be a Float, although both inputs are integers.
  PyResult first = energy::day_angle(i(1), i(1));
  ASSERT_TRUE(first.ok());
  EXPECT_TRUE(first.value().is(qv::Tag::Float));
  EXPECT_EQ(first.value().float_value(), 0.0);
  // (366 - 1) / 365 is exactly one turn, and so is (365 - 0) / 365 on the next line: the divisor
  // stays 365 whichever offset is used.
  EXPECT_EQ(energy::day_angle(i(366), i(1)).value().float_value(), 2.0 * 3.141592653589793);
  EXPECT_EQ(energy::day_angle(i(365), i(0)).value().float_value(), 2.0 * 3.141592653589793);
  // Day 366 closes the year: day 1's values up to rounding noise.
  const double d1 = energy::declination_spencer(i(1)).value().float_value();
  // The angle is 2π here and 0 for day 1. The sine of the double nearest to 2π is not quite 0,
  // which is why the next check allows 1e-15 and does not ask for equality.
  const double d366 = energy::declination_spencer(i(366)).value().float_value();
  EXPECT_NEAR(d366, d1, 1e-15);
  // At angle 0 the sines vanish and the cosines are 1, so the series reduces to these four
  // constants, -0.402449 rad or -23.06 degrees. They are written in the order of the sum to get
  // the same last digit.
  EXPECT_EQ(d1, 0.006918 - 0.399912 - 0.006758 - 0.002697);
  // The series pass a runtime error on unchanged.
  PyResult text = energy::equation_of_time_spencer(s("1"));
  // Fatal, since reading the error of a successful result on the next line would make no sense.
  ASSERT_FALSE(text.ok());
  // The kernel itself does not validate the day; a caller that skips check_day_of_year gets this
  // type error and not the day message.
  EXPECT_EQ(text.error().kind(), qv::ErrorKind::Type);
}

TEST(SolarKernels, SunZenithAzimuth) {
  // The declination is listed in degrees for reading, but the kernel takes it in radians, unlike
  // the latitude and the hour angle.
  struct Case {
    const char* name;
    double latitude, declination_deg, hour_angle;
    double zenith, azimuth;
  };
  // The last row is not zero because the cosine lands one step below 1. The arc cosine of 1 -
  // 1.1e-16 is 1.49e-8 rad, or 8.54e-07 degrees, well above the tolerance of 1e-9, so the row
  // would notice a change in the rounding of the sum.
  const Case cases[] = {
      {"noon", 40, 0, 0, 40.0, 180.0},
      {"morning, east of south", 40, 23.45, -30, 30.1837406885, 114.16857641},
      {"afternoon, west of south", 40, 23.45, 30, 30.1837406885, 245.83142359},
      // Beyond +-180 the side comes from the hour angle brought into
      // (-180, 180]: 330 is 30 before noon, -330 is 30 after it.
      {"330 is the morning", 40, 23.45, 330, 30.1837406885, 114.16857641},
      {"-330 is the afternoon", 40, 23.45, -330, 30.1837406885, 245.83142359},
      {"540 is due north in the evening", 40, 23.5, 540, 116.5, 360.0},
      {"the sun in the zenith", 23.45, 23.45, 0, 8.53773646252e-07, 180.0},
  };
  for (const Case& c : cases) {
    // The factor 0.017453292519943295 is π / 180.
    PyResult angles =
        energy::sun_zenith_azimuth(f(c.latitude), f(c.declination_deg * 0.017453292519943295), f(c.hour_angle));
    // Fatal, because the values are unpacked below without another check.
    ASSERT_TRUE(angles.ok()) << c.name << ": " << shown(angles);
    // The kernel returns a pair, zenith at index 0 and azimuth at index 1. The two are put into a
    // dict under made-up keys because entry_of reads by key.
    PyResult finished = energy::finish_outputs(qv::new_dict(
        {{s("z"), qv::get_item(angles.value(), i(0)).value()}, {s("A"), qv::get_item(angles.value(), i(1)).value()}}));
    // Tolerances follow the digits written in the table: ten decimals for most zeniths, eight for
    // the azimuths.
    EXPECT_NEAR(entry_of(finished, "z"), c.zenith, 1e-9) << c.name;
    EXPECT_NEAR(entry_of(finished, "A"), c.azimuth, 1e-8) << c.name;
  }
}

// These are the inputs that the capability's zenith check keeps away from the kernel, so a caller
// has to limit the zenith itself.
TEST(SolarKernels, RelativeAirMassPastTheHorizon) {
  // The kernel checks nothing: a negative base to a fractional power is a
  // complex number, a zero base to a negative power the runtime's error.
  PyResult complex = energy::relative_air_mass(f(100.0), s("kasten1966"));
  // Success is expected here: the model's term (93.885 - zenith) is -6.115 at 100 degrees, and
  // Python's power of a negative base with a fractional exponent is a complex number and not an
  // error.
  ASSERT_TRUE(complex.ok()) << shown(complex);
  EXPECT_TRUE(complex.value().is(qv::Tag::Complex));
  PyResult zero = energy::relative_air_mass(f(93.885), s("kasten1966"));
  // At 93.885 degrees the same base is 0, and 0 to a negative power is a division by zero.
  ASSERT_FALSE(zero.ok());
  EXPECT_EQ(zero.error().kind(), qv::ErrorKind::ZeroDivision);
  // At zenith 0 this model's correction term vanishes, so the result is exactly 1 and not merely
  // close to it.
  EXPECT_EQ(energy::relative_air_mass(f(0.0), s("gueymard2003")).value().float_value(), 1.0);
  // The standard atmosphere at sea level falls just short of 101325 Pa.
  EXPECT_NEAR(energy::pressure_at_altitude(f(0.0)).value().float_value(), 101325.0, 0.01);
}

// Checks the rule shared by the sky models that the irradiances are finite, not negative, and
// consistent with each other.
TEST(SolarKernels, IrradianceChecks) {
  // A null message again marks a row that must pass.
  struct Case {
    const char* name;
    double dni, ghi, dhi;
    const char* message;
  };
  const char* exceeds = "the diffuse horizontal irradiance cannot exceed the global horizontal irradiance";
  // Diffuse 0 passes here, which is why Perez needs its own check. The row with ghi -1 and dhi 100
  // breaks two rules and expects the sign to be reported before the excess. Infinity is refused
  // under the same text as a negative value.
  const Case cases[] = {
      {"dhi 0", 800, 900, 0, nullptr},
      {"dhi = ghi + 1e-10", 0, 100, 100 + 1e-10, nullptr},
      {"dhi = ghi + 1e-6", 0, 100, 100 + 1e-6, exceeds},
      {"negative ghi before the excess", 0, -1, 100, "the irradiances must be zero or positive"},
      {"infinite dni", kInf, 100, 50, "the irradiances must be zero or positive"},
  };
  for (const Case& c : cases) {
    // The order of the arguments is direct, global, diffuse. Swapping the last two would still
    // compile, since they have the same type.
    PyResult r = energy::check_irradiances(f(c.dni), f(c.ghi), f(c.dhi));
    if (c.message == nullptr) {
      EXPECT_TRUE(r.ok()) << c.name << ": " << shown(r);
    } else {
      // The text is compared in full, so the sign rule and the excess rule cannot stand in for
      // each other.
      EXPECT_EQ(value_message(r), c.message) << c.name;
    }
  }
}

// A cosine even slightly above 1 has no real arc cosine, so the angle of incidence would fail for
// a plane facing the sun squarely. The kernel has to clamp its sum before the callers take the arc
// cosine.
TEST(SolarKernels, CosIncidenceStaysInsideTheArcCosine) {
  // Tilt equal to the zenith under one azimuth can sum to one unit in the
  // last place above 1.
  for (double angle = 0.5; angle < 90; angle += 0.5) {
    PyResult c = energy::cos_incidence(f(angle), f(180.0), f(angle), f(180.0));
    ASSERT_TRUE(c.ok());
    // The upper bound is the point here; the expected value is 1, but the sum may fall a rounding
    // step short of it.
    EXPECT_LE(c.value().float_value(), 1.0) << angle;
  }
  // A NaN angle comes out as the clamp's upper bound, which looks like a sun square on the plane.
  // Callers must therefore check their angles before using this kernel.
  EXPECT_EQ(energy::cos_incidence(f(kNaN), f(180.0), f(30.0), f(180.0)).value().float_value(), 1.0);
}

// Each clearness edge belongs to the bin above it; dni 0 gives clearness 1.
TEST(SolarKernels, PerezClearnessBins) {
  // Bins are counted from 0, the same way as the rows of the coefficient table, so a shift by one
  // would pick the wrong coefficients without an error.
  struct Case {
    double epsilon;
    std::int64_t bin;
  };
  // 1.0649 and 1.065 lie on the two sides of the first inner edge and must give bins 0 and 1. The
  // last bin has no upper edge, so 1e6 still falls into bin 7.
  const Case cases[] = {{1.0, 0},  {1.0649, 0}, {1.065, 1}, {1.23, 2}, {1.5, 3},
                        {1.95, 4}, {2.8, 5},    {4.5, 6},   {6.2, 7},  {1e6, 7}};
  for (const Case& c : cases) {
    PyResult bin = energy::perez_clearness_bin(f(c.epsilon));
    ASSERT_TRUE(bin.ok()) << c.epsilon << ": " << shown(bin);
    // Compared as runtime values, so the result need not be unpacked into a C++ integer first.
    EXPECT_TRUE(qv::values_equal(bin.value(), i(c.bin))) << c.epsilon << ": " << shown(bin);
  }
  // NaN is neither above nor below an edge, so no bin is left to choose from and the runtime's own
  // text comes through unchanged.
  EXPECT_EQ(value_message(energy::perez_clearness_bin(f(kNaN))), "min() arg is an empty sequence");
  // At zenith 0 with dhi 100 the clearness is exactly (100 + dni) / 100, and
  // on a plane tilted 30 degrees the sky part depends on the bin alone: a
  // beam on an edge takes the bin above, one just below it the bin below.
  const double sky_of_bin[8] = {90.3292282564, 91.3839732659, 93.3518648282, 94.2767522158,
                                97.2045626733, 97.6324106666, 95.9488856914, 91.5172245329};
  // Each beam is 100 × (edge - 1): 6.5 gives (100 + 6.5) / 100 = 1.065, and 520 gives 6.2. The
  // first entry, 0, stands for a clearness of 1, the lowest possible value.
  const double edge_beams[8] = {0.0, 6.5, 23.0, 50.0, 95.0, 180.0, 350.0, 520.0};
  // The zenith is 0 and the day, the diffuse light and the pressure stay the same, so the
  // brightness does not change between calls. The global irradiance is held at 1000, which does
  // not enter the sky part.
  auto sky_at = [](double dni) {
    return entry_of(
        energy::energy_poa_perez(f(30.0), f(180.0), f(0.0), f(180.0), f(dni), f(1000.0), f(100.0), f(0.2), i(172)),
        "poa_sky_diffuse");
  };
  // Goes through the whole chain from the irradiances to the sky part, so it catches a clearness
  // that is rounded differently as well as a wrong bin.
  for (int bin = 0; bin < 8; ++bin) {
    // Exact equality works as a fingerprint of the bin: the eight sky values are all different.
    EXPECT_EQ(sky_at(edge_beams[bin]), sky_of_bin[bin]) << "bin " << bin;
    if (bin > 0) {
      // Lowering the beam by 1e-9 moves the clearness by just 1e-11, yet the result must jump to
      // the value of the bin below. For the first edge that means from 91.38 back to 90.33.
      EXPECT_EQ(sky_at(edge_beams[bin] - 1e-9), sky_of_bin[bin - 1]) << "below bin " << bin;
    }
  }
}

// The tables are built once and handed out again, so the object returned belongs to later callers
// too. Code that changed it in place would change the coefficients for the rest of the thread.
TEST(SolarKernels, PerTableConstantsAreSharedWithinAThread) {
  PyResult first = energy::perez_coefficients();
  PyResult second = energy::perez_coefficients();
  // Both must have succeeded before their values are compared.
  ASSERT_TRUE(first.ok() && second.ok());
  // Compares identity, not content: two equal tables built separately would fail.
  EXPECT_TRUE(qv::py_is(first.value(), second.value()));
  // The last row, used for the clearest skies, from 6.2 upwards; index 7 also shows that the table
  // has at least eight rows.
  PyResult row = qv::get_item(first.value(), i(7));
  ASSERT_TRUE(row.ok());
  // Compared through the Python text form, which shows the numbers, their order and the list type
  // in one string.
  EXPECT_EQ(qv::py_repr(row.value()), "[0.678, -0.327, -0.25, 0.156, -1.377, 0.251]");
  // The eight edges are lower bounds of the bins, which is why there is no upper end. The first is
  // 0.0 and not 1, so a clearness of exactly 1 still finds bin 0.
  EXPECT_EQ(qv::py_repr(energy::perez_bin_edges().value()), "[0.0, 1.065, 1.23, 1.5, 1.95, 2.8, 4.5, 6.2]");
  // The default behind the extraterrestrial figures above, in W/m²; 1413.981805 is this value
  // times 1.03505.
  EXPECT_EQ(energy::solar_constant().value().float_value(), 1366.1);
}

}  // namespace
