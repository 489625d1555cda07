// The prize ladder's markers: the picture holds the ladder's sums, and the
// game brackets the current one with a marker at a fixed place.
#pragma once

#include <string_view>

#include "shell/platform/exec.h"

struct RungMarker {
  WORD x, y;  // where the text's baseline starts
  std::string_view text;
};

inline constexpr RungMarker kRungMarkers[12] = {
    {285, 257, ">      <"},
    {280, 238, ">        <"},
    {276, 219, ">          <"},
    {272, 201, ">          <"},
    {267, 182, ">            <"},
    {263, 164, ">            <"},
    {255, 143, ">                <"},
    {251, 125, ">                 <"},
    {245, 105, ">                   <"},
    {236, 89, ">                      <"},
    {222, 71, ">                         <"},
    {218, 54, ">                          <"},
};
