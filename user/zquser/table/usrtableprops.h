// Display properties of a table field and its columns that the table
// symbol reads, one name per number (the shared ones are ZQProp's).
#pragma once

#include <cstdint>

namespace TableProp {

// Of a column field in the view.
inline constexpr uint32_t kColumnWidth = 220;     // form units
inline constexpr uint32_t kColumnPosition = 221;  // 0 or unset: not shown
inline constexpr uint32_t kSortPriority = 222;
inline constexpr uint32_t kSortDirection = 223;   // 1 descending
inline constexpr uint32_t kColumnTip = 130;
inline constexpr uint32_t kColumnWrap = 5058;
inline constexpr uint32_t kOwnControl = 5021;
// Of the table field in the view.
inline constexpr uint32_t kOpenAllowed = 224;
inline constexpr uint32_t kAutoSelectFirst = 5003;
inline constexpr uint32_t kAutoSelectRefresh = 5004;
inline constexpr uint32_t kChunkSize = 5005;
inline constexpr uint32_t kNextChunkLabel = 5006;
inline constexpr uint32_t kPrevChunkLabel = 5007;
inline constexpr uint32_t kChunkStatus = 5009;
inline constexpr uint32_t kSelection = 5012;  // 1 none, 2 single
inline constexpr uint32_t kSelectAllLabel = 5013;
inline constexpr uint32_t kDeselectAllLabel = 5014;
inline constexpr uint32_t kRefreshLabel = 5015;
inline constexpr uint32_t kReportLabel = 5016;

}  // namespace TableProp
