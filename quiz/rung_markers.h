// The prize ladder's markers: the picture holds the ladder's sums, and the
// game brackets the current one with a marker at a fixed place.
#pragma once

#include <string_view>

#include "platform/amigapl.h"
#include "platform/exec.h"

struct RungMarker {
  WORD x, y;  // where the text's baseline starts
  std::string_view text;
  std::string_view sum;  // AmigaPL: the sum the picture shows between the brackets
};

inline constexpr RungMarker kRungMarkers[12] = {
    {285, 257, ">      <", "100 zł"_apl},
    {280, 238, ">        <", "200 zł"_apl},
    {276, 219, ">          <", "500 zł"_apl},
    {272, 201, ">          <", "1000 zł"_apl},
    {267, 182, ">            <", "2000 zł"_apl},
    {263, 164, ">            <", "5000 zł"_apl},
    {255, 143, ">                <", "10000 zł"_apl},
    {251, 125, ">                 <", "25000 zł"_apl},
    {245, 105, ">                   <", "50000 zł"_apl},
    {236, 89, ">                      <", "100000 zł"_apl},
    {222, 71, ">                         <", "1000000 zł"_apl},
    {218, 54, ">                          <", "10000000 zł"_apl},
};

// Their markers stay drawn once passed: the prize rises with each.
inline constexpr LONG kGuaranteedRungs[2] = {3, 7};

constexpr bool RungMarkerDrawn(LONG rung, LONG level) {
  if (rung == level) return true;
  for (const LONG guaranteed : kGuaranteedRungs) {
    if (rung == guaranteed && level > guaranteed) return true;
  }
  return false;
}
