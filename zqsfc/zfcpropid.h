// Numbers of the display, view and object properties the client reads and
// writes, one name per number. Kinds and defaults are the property type
// table's (GetDisplayPropertyType, zfcprop.h).
#pragma once

#include <cstdint>

namespace ZQProp {

// A field's display instance in one view.
inline constexpr uint32_t kDisplayType = 1;
inline constexpr uint32_t kDisplayFlags = 2;
inline constexpr uint32_t kCoords = 3;
inline constexpr uint32_t kVisible = 4;
inline constexpr uint32_t kColumnWidth = 4;  // a table column's own display property 4
inline constexpr uint32_t kAccess = 5;
inline constexpr uint32_t kInstanceOwn = 7;
inline constexpr uint32_t kLabel = 20;
inline constexpr uint32_t kLabelRect = 21;
inline constexpr uint32_t kLabelPosition = 27;  // 2: above the data
inline constexpr uint32_t kTrimCoords = 40;
inline constexpr uint32_t kRows = 60;
inline constexpr uint32_t kDisplayLength = 61;
inline constexpr uint32_t kRadioStyle = 64;
inline constexpr uint32_t kThirdRect = 65;
inline constexpr uint32_t kFourthRect = 66;
inline constexpr uint32_t kLabelFont = 22;
inline constexpr uint32_t kLabelColour = 24;
inline constexpr uint32_t kText = 80;  // trim text, and a field's initial content
inline constexpr uint32_t kTextFont = 81;
inline constexpr uint32_t kAltText = 83;
inline constexpr uint32_t kFlaggedColour = 84;
inline constexpr uint32_t kButtonImage = 100;  // a bitmap file's bytes
inline constexpr uint32_t kControlLabel = 110;
inline constexpr uint32_t kMenuLabel = 120;
inline constexpr uint32_t kMenuPosition = 121;
inline constexpr uint32_t kButtonStyle = 122;
inline constexpr uint32_t kMenuParent = 123;
inline constexpr uint32_t kMenuStatusText = 124;
inline constexpr uint32_t kToolbarText = 130;
inline constexpr uint32_t kToolbarOrder = 131;
inline constexpr uint32_t kToolbarKind = 132;  // 2: a separator
inline constexpr uint32_t kAttachOrder = 143;  // an attachment field's place in its pool
inline constexpr uint32_t kDateTimeStyle = 144;
inline constexpr uint32_t kDataRect = 151;
inline constexpr uint32_t kDisplayParent = 170;
inline constexpr uint32_t kValueMap = 216;
inline constexpr uint32_t kColumnOrder = 220;
inline constexpr uint32_t kColumnFlag = 223;
inline constexpr uint32_t kRefresh = 225;
inline constexpr uint32_t kTableRefresh = 226;
inline constexpr uint32_t kNoModifiedMark = 228;
inline constexpr uint32_t kLocalizedEnumNames = 230;
// An attachment pool's command labels and column titles.
inline constexpr uint32_t kAttachAddLabel = 232;
inline constexpr uint32_t kAttachDeleteLabel = 233;
inline constexpr uint32_t kAttachOpenLabel = 234;
inline constexpr uint32_t kAttachSaveLabel = 235;
inline constexpr uint32_t kAttachLabelTitle = 236;
inline constexpr uint32_t kAttachFileTitle = 237;
inline constexpr uint32_t kAttachSizeTitle = 238;
inline constexpr uint32_t kFixed = 255;

// A view (VUI) and the form window it lays out.
inline constexpr uint32_t kDefaultView = 161;
inline constexpr uint32_t kLayout = 162;
inline constexpr uint32_t kFormWidth = 201;
inline constexpr uint32_t kFormHeight = 202;
inline constexpr uint32_t kBanners = 203;
inline constexpr uint32_t kResultsBanner = 205;
inline constexpr uint32_t kFormAlias = 206;
inline constexpr uint32_t kDefinedSearches = 212;
inline constexpr uint32_t kViewCommands = 213;
inline constexpr uint32_t kProp215 = 215;
inline constexpr uint32_t kDefaultCurrency = 245;
inline constexpr uint32_t kLocaleFlag = 264;
inline constexpr uint32_t kWebAlias = 60019;
// How the results list selects after a search (0 the first row, 1 every
// row, other values none) and its chunk size (0 or absent: not chunked).
inline constexpr uint32_t kResultsAutoSelect = 5003;
inline constexpr uint32_t kResultsChunkSize = 5005;

// Object properties of forms and containers.
inline constexpr uint32_t kObjectLabel = 60020;
inline constexpr uint32_t kApplicationName = 90002;  // a container's second text
inline constexpr uint32_t kObjectNumber = 90003;
inline constexpr uint32_t kSubmitEntryPoint = 90005;
inline constexpr uint32_t kSearchEntryPoint = 90006;

}  // namespace ZQProp
