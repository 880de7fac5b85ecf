#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <utility>

#include "engine/platform/platform.h"

namespace talmo::platform {
namespace {

constexpr std::size_t region_bytes = 10'485'760;

class Region : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = static_cast<std::byte*>(reserve_region(region_bytes));
        ASSERT_NE(base_, nullptr);
    }
    void TearDown() override {
        if (base_ != nullptr) release_region(base_, region_bytes);
    }
    std::byte* base_ = nullptr;
};

TEST_F(Region, ReservedSpaceIsNotUsableUntilCommitted) {
    EXPECT_DEATH(base_[0] = std::byte{1}, "");
    ASSERT_EQ(commit_region(base_, 65'536), 0u);
    base_[0] = std::byte{1};
    base_[65'535] = std::byte{2};
    EXPECT_DEATH(base_[65'536] = std::byte{3}, "");
}

// Working memory grows by a shortfall plus 64 KB, so later steps start inside a page.
TEST_F(Region, CommitStepsMayStartAndEndInsideAPage) {
    const std::size_t first = 100'000 + 65'536;
    ASSERT_EQ(commit_region(base_, first), 0u);
    ASSERT_EQ(commit_region(base_ + first, 65'536), 0u);
    std::memset(base_, 0x5a, first + 65'536);
    EXPECT_EQ(base_[first + 65'535], std::byte{0x5a});
    // The earlier contents survive a later commit that shares their page.
    ASSERT_EQ(commit_region(base_ + first + 65'536, region_bytes - first - 65'536), 0u);
    EXPECT_EQ(base_[first - 1], std::byte{0x5a});
    base_[region_bytes - 1] = std::byte{1};
}

TEST(Commit, OutsideAnyRegionGivesTheSystemError) {
    // A page that was reserved and given back is mapped no more.
    auto* gone = static_cast<std::byte*>(reserve_region(65'536));
    ASSERT_NE(gone, nullptr);
    release_region(gone, 65'536);
    const unsigned long failure = commit_region(gone, 4096);
    EXPECT_EQ(failure, static_cast<unsigned long>(ENOMEM));
    EXPECT_TRUE(is_out_of_memory(failure));
}

TEST(Commit, OnlyExhaustionCountsAsOutOfMemory) {
    EXPECT_TRUE(is_out_of_memory(ENOMEM));
    for (unsigned long other :
         {0ul, static_cast<unsigned long>(EINVAL), static_cast<unsigned long>(EACCES), 8ul, 14ul, 1455ul}) {
        EXPECT_FALSE(is_out_of_memory(other)) << other;
    }
}

// A block is all usable at once and keeps what was written through a move, whether it is mapped
// (large) or from the free store (small); an empty one has no memory.
TEST(WholeBlock, IsUsableWholeAndMovesWithItsContents) {
    for (std::size_t bytes :
         {std::size_t{1}, std::size_t{4096}, std::size_t{16 * 4096}, std::size_t{2'300'000}}) {
        WholeBlock block(bytes);
        ASSERT_NE(block.data(), nullptr) << bytes;
        EXPECT_EQ(block.size(), bytes);
        auto* at = static_cast<unsigned char*>(block.data());
        for (std::size_t i = 0; i < bytes; i += 1000) at[i] = static_cast<unsigned char>(i / 1000);
        at[bytes - 1] = 0xA5;
        WholeBlock moved(std::move(block));
        EXPECT_EQ(block.data(), nullptr);
        EXPECT_EQ(block.size(), 0u);
        WholeBlock kept;
        kept = std::move(moved);
        ASSERT_EQ(kept.data(), at) << bytes;
        for (std::size_t i = 0; i + 1 < bytes; i += 1000)
            ASSERT_EQ(at[i], static_cast<unsigned char>(i / 1000));
        EXPECT_EQ(at[bytes - 1], 0xA5);
    }
    WholeBlock empty(0);
    EXPECT_EQ(empty.data(), nullptr);
    EXPECT_EQ(empty.size(), 0u);
}

// A block made as written is written in parts, each part's pages made at once just before it:
// making the pages after a part keeps every byte of it, also those on the page where the next
// range begins, and what is made can be written.
TEST(WholeBlock, MadeAsWrittenKeepsEachPartWhenTheNextOnesPagesAreMade) {
    for (std::size_t bytes : {std::size_t{100}, std::size_t{16 * 4096}, std::size_t{3'000'000}}) {
        WholeBlock block = WholeBlock::made_as_written(bytes);
        ASSERT_NE(block.data(), nullptr) << bytes;
        EXPECT_EQ(block.size(), bytes);
        auto* at = static_cast<unsigned char*>(block.data());
        const std::size_t first_part = bytes / 3 + 7;  // ends inside a page
        block.make_pages(0, first_part);
        for (std::size_t i = 0; i < first_part; ++i) at[i] = static_cast<unsigned char>(i % 251 + 1);
        block.make_pages(first_part, bytes - first_part);
        block.make_pages(bytes - 5, 1000);  // past the end: only what lies within
        for (std::size_t i = 0; i < first_part; ++i)
            ASSERT_EQ(at[i], static_cast<unsigned char>(i % 251 + 1)) << bytes << " " << i;
        for (std::size_t i = first_part; i < bytes; ++i) at[i] = 0x5A;
        EXPECT_EQ(at[bytes - 1], 0x5A);
        EXPECT_EQ(at[first_part - 1], static_cast<unsigned char>((first_part - 1) % 251 + 1));
    }
}

TEST(Reserve, ImpossibleSizeGivesNull) { EXPECT_EQ(reserve_region(~std::size_t{0} - 4095), nullptr); }

TEST(SystemHost, ClockGivesLocalTimeInRange) {
    auto host = system_host();
    // Read from the clock the host reads, the coarse one where there is one: another clock may
    // lie a few milliseconds from it, and so a second apart.
    auto seconds_now = [] {
        timespec t{};
#ifdef CLOCK_REALTIME_COARSE
        clock_gettime(CLOCK_REALTIME_COARSE, &t);
#else
        clock_gettime(CLOCK_REALTIME, &t);
#endif
        return t.tv_sec;
    };
    const std::time_t before = seconds_now();
    const TimeOfDay now = host->clock_time();
    const std::time_t after = seconds_now();
    EXPECT_GE(now.hour, 0);
    EXPECT_LE(now.hour, 23);
    EXPECT_GE(now.minute, 0);
    EXPECT_LE(now.minute, 59);
    EXPECT_GE(now.second, 0);
    EXPECT_LE(now.second, 60);  // a leap second
    EXPECT_GE(now.hundredths, 0);
    EXPECT_LE(now.hundredths, 99);
    // Local, not universal time: the reading lies between two local readings of the C library.
    std::tm first{};
    std::tm last{};
    localtime_r(&before, &first);
    localtime_r(&after, &last);
    const int seconds = now.hour * 3600 + now.minute * 60 + now.second;
    const int low = first.tm_hour * 3600 + first.tm_min * 60 + first.tm_sec;
    const int high = last.tm_hour * 3600 + last.tm_min * 60 + last.tm_sec;
    if (low <= high) {  // not across midnight
        EXPECT_GE(seconds, low);
        EXPECT_LE(seconds, high);
    }
}

TEST(SystemHost, ClockFollowsTheTimeZone) {
    const char* saved = std::getenv("TZ");
    const std::string old = saved ? saved : "";
    setenv("TZ", "UTC0", 1);
    tzset();
    const TimeOfDay utc = system_host()->clock_time();
    setenv("TZ", "XYZ-5", 1);  // five hours east of Greenwich
    tzset();
    const TimeOfDay east = system_host()->clock_time();
    if (saved) {
        setenv("TZ", old.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    const int utc_minutes = utc.hour * 60 + utc.minute;
    const int east_minutes = east.hour * 60 + east.minute;
    const int shift = ((east_minutes - utc_minutes) % 1440 + 1440) % 1440;
    EXPECT_TRUE(shift == 300 || shift == 301) << shift;  // the minute may turn between the readings
}

TEST(SystemHost, EscapeIsNeverDown) {
    auto host = system_host();
    EXPECT_EQ(host->key_escape_state(), 0);
    EXPECT_EQ(host->key_escape_state(), 0);
}

TEST(SystemHost, ErrorBoxWritesCaptionThenText) {
    auto host = system_host();
    ::testing::internal::CaptureStderr();
    host->show_error_box("Error", "Error : Talmo\nError: 1135");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error\nError : Talmo\nError: 1135\n");
}

// Here the box gives the number's words after it, where a host that reads the number passes over
// them; a system error's are the system's reason for its own number. A 1001 that a bound on work
// gave has words of its own, which tell it from a full working memory.
TEST(SystemHost, ErrorBoxWordsFollowTheNumber) {
    const struct {
        int number;
        bool past_work_bound;
        const char* words;
    } cases[] = {
        {1001, false, " (working memory is full)"},
        {1001, true, " (even the simplest reading of the sentence is past its bound on work)"},
        {1319, false, " (the dictionary file is damaged)"},
        {1319, true, " (the dictionary file is damaged)"},
        {7000, false, " (the system failed)"},
        {7002, false, " (No such file or directory)"},
        {1500, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(error_box_words(c.number, c.past_work_bound), c.words)
            << c.number << " " << c.past_work_bound;
}

}  // namespace
}  // namespace talmo::platform
