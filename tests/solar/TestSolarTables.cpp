// The reading of the published files and the choice of a figure, without a server.
#include "solar/HttpFetch.h"
#include "solar/JsonRecords.h"
#include "solar/SolarFigure.h"
#include "solar/SolarPreferences.h"
#include "solar/SolarTables.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(SolarTables, KpIsReadInBothPublishedShapes) {
    const auto arrays = ParseKpIndex(R"([["time_tag","Kp","a_running","station_count"],
        ["2026-12-08 18:00:00.000","2.33","9","8"],["2026-12-08 21:00:00.000","2.67","12","8"],
        ["2026-12-08 21:00:00.000",null,"1","1"]])");
    ASSERT_TRUE(arrays.Ok()) << arrays.error;
    ASSERT_EQ(arrays.rows.size(), 2u); // the row without a value is left out
    EXPECT_EQ(arrays.rows[1].minuteOfDay, 21 * 60);
    EXPECT_DOUBLE_EQ(arrays.rows[1].kp, 2.67);

    const auto objects = ParseKpIndex(R"([{"time_tag":"2026-12-08T21:00:00","Kp":4.33,
        "a_running":27,"station_count":8},{"time_tag":"2026-12-08T18:00:00","Kp":12}])");
    ASSERT_TRUE(objects.Ok()) << objects.error;
    ASSERT_EQ(objects.rows.size(), 1u); // a Kp above 9 is not a Kp
    EXPECT_EQ(objects.rows[0].day, (CalendarDay{2026, 12, 8}));

    EXPECT_FALSE(ParseKpIndex(R"([["time","value"],["2026-12-08","1"]])").Ok());
}

TEST(SolarTables, DamagedOrEmptyTextIsRefused) {
    for (const char* text : {"", "[{\"time_tag\":\"2026-12-08T20:00:00\",\"flux\":15",
                             "<html>Service unavailable</html>", "{\"flux\":150}", "[]",
                             "[{\"time_tag\":\"2026-13-08T20:00:00\",\"flux\":150}]",
                             "[{\"time_tag\":\"2026-12-08 -4:00\",\"flux\":150}]",
                             "[{\"time_tag\":\"2026-12-08T20:-5:00\",\"flux\":150}]"}) {
        EXPECT_FALSE(ParseDailyFlux(text).Ok()) << text;
        EXPECT_FALSE(CheckSolarFileText(SolarFile::DailyFlux, text).empty()) << text;
    }
    // Missing monthly values are -1; a month with neither is left out.
    const auto months = ParseObservedMonths(R"([{"time-tag":"2026-09","ssn":98.66,
        "smoothed_ssn":-1.0},{"time-tag":"2026-10","ssn":-1,"smoothed_ssn":-1}])");
    ASSERT_EQ(months.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(months.rows[0].smoothedSsn, -1.0);
}

TEST(SolarFigure, DailyRuleTakesTheLastReadingOnOrBeforeTheDate) {
    const std::vector<DailyFluxRow> rows{{{2026, 12, 1}, 20 * 60, 140.04},
                                         {{2026, 12, 3}, 18 * 60, 150.0},
                                         {{2026, 12, 3}, 22 * 60, 55.0},
                                         {{2026, 12, 8}, 20 * 60, 152.26}};
    const CalendarDay today{2026, 12, 8};
    EXPECT_EQ(PickDailyFigure(rows, {2026, 12, 8}, today)->solarText, "F152.3");
    const auto limited = PickDailyFigure(rows, {2026, 12, 4}, today);
    EXPECT_EQ(limited->solarText, "F60.0"); // 55 is below the field's range
    EXPECT_TRUE(limited->limited);
    EXPECT_EQ(limited->figureDay, (CalendarDay{2026, 12, 3}));
    EXPECT_FALSE(PickDailyFigure(rows, {2026, 12, 7}, today));  // four days without a reading
    EXPECT_FALSE(PickDailyFigure(rows, {2026, 11, 30}, today)); // before the file
    EXPECT_FALSE(PickDailyFigure(rows, {2026, 12, 9}, today));  // after today
}

TEST(SolarFigure, KpIsTheLatestOfTheLastDayRoundedToAWholeNumber) {
    const auto now = sys_days{2026y / 12 / 8} + 22h + 10min;
    const std::vector<KpRow> rows{
        {{2026, 12, 8}, 18 * 60, 2.33}, {{2026, 12, 8}, 21 * 60, 2.67}, {{2026, 12, 9}, 0, 5.0}};
    ASSERT_TRUE(LatestKp(rows, now)); // a reading from the future is not the latest
    EXPECT_EQ(LatestKp(rows, now)->minuteOfDay, 21 * 60);
    EXPECT_FALSE(LatestKp(rows, now + 48h)); // two days old: no K index rather than a stale one
    EXPECT_EQ(KIndexTextOf(2.33), "2");
    EXPECT_EQ(KIndexTextOf(2.67), "3");
    EXPECT_EQ(KIndexTextOf(8.67), "9");
}

TEST(SolarFigure, SummarySaysWhereTheFiguresComeFrom) {
    const auto now = sys_days{2026y / 12 / 8} + 22h + 10min;
    SolarFigure daily;
    daily.figureDay = {2026, 12, 8};
    daily.kText = "3";
    daily.kp = KpRow{{2026, 12, 8}, 21 * 60, 2.67};
    daily.fetchedAt = now - 10min;
    EXPECT_EQ(SolarFigureSummary(daily, now),
              "Daily flux of 8 Dec 2026, Kp 3 at 21:00 UTC, fetched 10 min ago");
    SolarFigure monthly;
    monthly.basis = SolarBasis::Monthly;
    monthly.monthlyMean = true;
    monthly.fromSunspots = true;
    monthly.published = 98.66;
    monthly.figureDay = {2026, 9, 1};
    monthly.fetchedAt = now - 50h;
    EXPECT_EQ(SolarFigureSummary(monthly, now),
              "Monthly mean sunspot number of September 2026 \u00d7 0.6 (98.7 on the 2015 scale), "
              "fetched 2 days ago");
}

TEST(SolarFigure, RecordKeepsTheFetchTimeAndTheNotes) {
    // A kept report cannot say "10 min ago": it names the UTC minute of the fetch.
    SolarFigure predicted;
    predicted.basis = SolarBasis::Predicted;
    predicted.published = 131.9;
    predicted.figureDay = {2027, 6, 1};
    predicted.fetchedAt = sys_days{2026y / 12 / 31} + 23h + 59min + 59s;
    predicted.notes = {"the network could not be reached; cached figures used"};
    EXPECT_EQ(SolarFigureRecord(predicted),
              "Predicted flux of June 2027, fetched 2026-12-31 23:59 UTC "
              "(the network could not be reached; cached figures used)");
    predicted.fetchedAt = sys_days{2027y / 1 / 1} + 5min;
    predicted.notes.clear();
    EXPECT_EQ(SolarFigureRecord(predicted),
              "Predicted flux of June 2027, fetched 2027-01-01 00:05 UTC");
}

TEST(SolarTables, TheOfficialDailyValueIsTheNoonReading) {
    const auto marked = ParseDailyFlux(R"([
        {"time_tag":"2026-12-07T22:00:00","flux":152.0,"reporting_schedule":"Afternoon"},
        {"time_tag":"2026-12-07T20:00:00","flux":151.5,"reporting_schedule":"Noon"},
        {"time_tag":"2026-12-08T18:00:00","flux":152.0,"reporting_schedule":"Morning"}])");
    ASSERT_TRUE(marked.Ok()) << marked.error;
    ASSERT_EQ(marked.rows.size(), 3u);
    EXPECT_FALSE(marked.rows[0].official);
    EXPECT_TRUE(marked.rows[1].official);
    const CalendarDay today{2026, 12, 8};
    // Today before 20 UTC, and yesterday after its last reading: yesterday's noon value.
    EXPECT_EQ(PickDailyFigure(marked.rows, today, today)->solarText, "F151.5");
    EXPECT_EQ(PickDailyFigure(marked.rows, {2026, 12, 7}, today)->figureDay,
              (CalendarDay{2026, 12, 7}));
    // A file without schedules: the reading at 20:00 is the day's value.
    const auto unmarked = ParseDailyFlux(R"([{"time_tag":"2026-12-08T20:00:00","flux":150},
        {"time_tag":"2026-12-08T23:00:00","flux":160}])");
    EXPECT_EQ(PickDailyFigure(unmarked.rows, today, today)->solarText, "F150.0");
}

TEST(SolarTables, OutlookIsReadFromItsTextTable) {
    const auto outlook = ParseDailyOutlook(":Product: 27-day Space Weather Outlook Table\r\n"
                                           "#  Date       10.7 cm      A Index    Kp Index\r\n"
                                           "2026 Dec 09     155           8          3\r\n"
                                           "2026 dec 10\t158 12 4\n"
                                           "2026 Dex 11     160           8          3\n"
                                           "2026 Dec 32     160           8          3\n"
                                           "2026 Dec 12     -5            8          3\n");
    ASSERT_TRUE(outlook.Ok()) << outlook.error;
    ASSERT_EQ(outlook.rows.size(), 2u);
    EXPECT_EQ(outlook.rows[1].day, (CalendarDay{2026, 12, 10}));
    EXPECT_DOUBLE_EQ(outlook.rows[1].fluxSfu, 158.0);
    const auto figure = PickOutlookFigure(outlook.rows, {2026, 12, 10});
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->solarText, "F158.0");
    EXPECT_EQ(SolarFigureSource(*figure), "27-day outlook flux for 10 Dec 2026");
    EXPECT_FALSE(PickOutlookFigure(outlook.rows, {2026, 12, 11}));
    for (const char* bad : {"", "<html>Service unavailable</html>", ":Product only\n"})
        EXPECT_FALSE(CheckSolarFileText(SolarFile::DailyOutlook, bad).empty()) << bad;
}

// The months: the published flux first (a smoothed one is at 1 AU and is brought to
// the Sun's distance of the day), a sunspot number only without a flux, times 0.6.
struct MonthCase {
    const char* name;
    ObservedMonthRow row;
    CalendarDay date;
    const char* solar;
    const char* source;
};

class MonthRule : public ::testing::TestWithParam<MonthCase> {};

TEST_P(MonthRule, FluxFirstThenTheSunspotNumberOnTheOriginalScale) {
    const MonthCase& c = GetParam();
    const auto figure = PickObservedFigure({c.row}, c.date);
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->solarText, c.solar);
    EXPECT_EQ(SolarFigureSource(*figure), c.source);
}

INSTANTIATE_TEST_SUITE_P(
    Months, MonthRule,
    ::testing::Values(
        // 1/R² is 1.0342 early in January (perihelion) and 0.9674 early in July.
        MonthCase{"SmoothedFluxInJanuary",
                  {2026, 1, 128.3, 127.0, 150.2, 148.9},
                  {2026, 1, 4},
                  "F154.0",
                  "Smoothed flux of January 2026 (148.9 at 1 AU)"},
        MonthCase{"SmoothedFluxInJuly",
                  {2026, 7, 128.3, 127.0, 150.2, 148.9},
                  {2026, 7, 4},
                  "F144.0",
                  "Smoothed flux of July 2026 (148.9 at 1 AU)"},
        MonthCase{"MeanFluxAsObserved",
                  {2026, 9, 98.66, -1.0, 150.2, -1.0},
                  {2026, 9, 10},
                  "F150.2",
                  "Monthly mean flux of September 2026"},
        MonthCase{"SmoothedSunspotsWithoutFlux",
                  {2026, 3, 124.9, 121.04, -1.0, -1.0},
                  {2026, 3, 15},
                  "S72.6",
                  "Smoothed sunspot number of March 2026 \u00d7 0.6 (121.0 on the 2015 scale)"},
        MonthCase{"MeanSunspotsOnly",
                  {2026, 9, 98.66, -1.0, -1.0, -1.0},
                  {2026, 9, 10},
                  "S59.2",
                  "Monthly mean sunspot number of September 2026 \u00d7 0.6 (98.7 on the 2015 "
                  "scale)"},
        MonthCase{"LimitedToTheField",
                  {2026, 9, 700.0, -1.0, -1.0, -1.0},
                  {2026, 9, 10},
                  "S360.0",
                  "Monthly mean sunspot number of September 2026 \u00d7 0.6 (700.0 on the 2015 "
                  "scale) (limited to the field's range)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolarFigure, PredictedMonthsPreferTheirFlux) {
    const std::vector<PredictedMonthRow> rows{{2027, 6, 88.36, 131.9}, {2027, 7, 87.0, -1.0}};
    EXPECT_EQ(PickPredictedFigure(rows, {2027, 6, 1})->solarText, "F128.3");
    EXPECT_EQ(PickPredictedFigure(rows, {2027, 7, 1})->solarText, "S52.2");
    EXPECT_FALSE(PickPredictedFigure(rows, {2027, 8, 1}));
    const auto months = ParsePredictedMonths(R"([{"time-tag":"2027-06","predicted_ssn":88.36,
        "predicted_f10.7":131.9},{"time-tag":"2027-07","predicted_ssn":-1,"predicted_f10.7":-1}])");
    ASSERT_EQ(months.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(months.rows[0].predictedFlux, 131.9);
}

TEST(SolarFigure, EveryEngineGetsTheOriginalScale) {
    SolarFigure flux = *PickPredictedFigure({{2027, 6, 88.36, 131.9}}, {2027, 6, 1});
    EXPECT_EQ(SolarIndexesForEngines(flux).classic, "F128.3");
    EXPECT_EQ(SolarIndexesForEngines(flux).p533, "F128.3");
    SolarFigure sunspots = *PickPredictedFigure({{2027, 6, 88.36, -1.0}}, {2027, 6, 1});
    EXPECT_EQ(SolarIndexesForEngines(sunspots).classic, "S53.0");
    EXPECT_EQ(SolarIndexesForEngines(sunspots).p533, "S53.0");
}

TEST(SolarTables, DeepOrWideJsonIsRefusedOrReadRecordByRecord) {
    const std::size_t depth = 4 * 1024 * 1024; // 8 MB of brackets
    const std::string deep = std::string(depth, '[') + std::string(depth, ']');
    EXPECT_EQ(ParseDailyFlux(deep).error, "nested more than 16 levels deep");
    EXPECT_EQ(ParseKpIndex(deep).error, "nested more than 16 levels deep");
    std::string wide = "[";
    while (wide.size() < 8 * 1024 * 1024)
        wide += "[],{\"a\":[1,{\"b\":2}]},";
    wide += "[]]";
    EXPECT_EQ(ParseObservedMonths(wide).error, "no usable rows");
    // A record's members beyond the first 64, or texts beyond 64 bytes, are left out.
    std::size_t records = 0;
    EXPECT_EQ(ReadJsonRecords(R"([{"a":1,"b":"x","c":[1,2],"d":null}, 7, [1,"2"]])",
                              [&](const JsonRecord& record) {
                                  ++records;
                                  if (record.isArray)
                                      return;
                                  ASSERT_EQ(record.fields.size(), 4u);
                                  EXPECT_EQ(*record.Find("a")->number, 1.0);
                                  EXPECT_FALSE(record.Find("c")->number);
                                  EXPECT_FALSE(record.Find("d")->text);
                              }),
              "");
    EXPECT_EQ(records, 2u);
    for (const char* bad : {"{\"a\":1}", "5", "\"x\""})
        EXPECT_EQ(ReadJsonRecords(bad, [](const JsonRecord&) {}), "not a JSON array") << bad;
    EXPECT_EQ(ReadJsonRecords("  ", [](const JsonRecord&) {}), "empty");
}

TEST(SolarTables, NotANumberIsNoReading) {
    EXPECT_FALSE(ParseDailyFlux(R"([{"time_tag":"2026-12-08T20:00:00","flux":NaN}])").Ok());
    EXPECT_EQ(ParseDailyFlux(R"([{"time_tag":"2026-12-08T20:00:00","flux":"nan"}])").error,
              "no usable rows");
}

struct AddressCase {
    const char* name;
    const char* url;
    const char* shown;
    const char* host;
};

class AddressForDisplay : public ::testing::TestWithParam<AddressCase> {};

TEST_P(AddressForDisplay, NeverShowsCredentialsOrControlCharacters) {
    EXPECT_EQ(UrlForDisplay(GetParam().url), GetParam().shown);
    EXPECT_EQ(HostForDisplay(GetParam().url), GetParam().host);
}

INSTANTIATE_TEST_SUITE_P(
    Urls, AddressForDisplay,
    ::testing::Values(
        AddressCase{"Plain", "https://services.swpc.noaa.gov/json/f107_cm_flux.json",
                    "https://services.swpc.noaa.gov/json/f107_cm_flux.json",
                    "services.swpc.noaa.gov"},
        AddressCase{"UserAndPassword", "http://ham:s3cretPass@127.0.0.1:8765/status500/x",
                    "http://127.0.0.1:8765/status500/x", "127.0.0.1:8765"},
        AddressCase{"AtInThePassword", "http://ham:p@ss@host/x?a@b", "http://host/x?a@b", "host"},
        AddressCase{"NoScheme", "ham:pw@host:81", "host:81", "host:81"},
        AddressCase{"EscapesInTheHost", "http://ho\x1b[2J\x1b[31mst\a/x", "http://ho?[2J?[31mst?/x",
                    "ho?[2J?[31mst?"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolarPreferences, ServerAddressIsCheckedBeforeItIsKept) {
    EXPECT_EQ(CheckSolarServerAddress("https://example.org/swpc///").address,
              "https://example.org/swpc");
    EXPECT_TRUE(CheckSolarServerAddress("").Ok());
    for (const char* bad : {"ftp://example.org", "example.org", "https://", "https:///x",
                            "http://exa mple.org", "http://example.org/\x1b[2J"})
        EXPECT_FALSE(CheckSolarServerAddress(bad).Ok()) << bad;
}

} // namespace
