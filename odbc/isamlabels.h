// The texts that selection values show in the report locale's view: the
// view comes from the server's application command, or is the first view
// of the form whose locale matches; its labels from the field's display
// property 230.
#pragma once

#include <string>
#include <vector>

#include "isamconn.h"
#include "zqdefs.h"

// The display names of a selection field of form; the selection names
// themselves when no view or no labels apply.
std::vector<std::string> SelectionDisplayNames(IsamConnection &connection, const std::string &form,
                                               const ZQDisplayInstanceList *display,
                                               const std::vector<std::string> &selectionNames);
// The labels of a property-230 text "N\value\label\value\label..."; a value
// past the labels, or a text without any "\", keeps its selection name.
std::vector<std::string> GetAliasValues(const char *text, const std::vector<std::string> &selectionNames);
