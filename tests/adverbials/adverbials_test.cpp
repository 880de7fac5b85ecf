#include <gtest/gtest.h>
TEST(Adverbials, Placeholder) {}
