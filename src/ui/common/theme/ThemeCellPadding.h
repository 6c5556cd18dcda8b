#pragma once

// The horizontal room the three theme style sheets give a table cell around its text
// ("QTableView::item { padding: 4px 8px }", 8 px a side); columns sized from their
// words add it, so a word that fits the column also fits the painted cell.
inline constexpr int kThemeCellPaddingPx = 16;
