// The library's error boxes as the host sees them. On this platform a box is three lines on
// standard error: "Error", "Error : <place>", "Error: <number> (<words>)"; the number is read, and
// for 1001 the words too, which say whether working memory or a bound on work ended the query.
#pragma once

#include <functional>
#include <vector>

namespace talmo::host {

struct Box {
    int number = 0;
    bool past_work_bound = false;  // a 1001 that a bound on work gave, not a full working memory
};

// Runs call with standard error caught, and gives the boxes it showed, in order. Whatever else
// the call wrote there is passed on to standard error as it was.
std::vector<Box> watch_boxes(const std::function<void()>& call);

}  // namespace talmo::host
