// The calendar for Python: the extension module korean_lunisolar._core, which the package's
// __init__.py re-exports and completes. Solar dates come and go as datetime.date, lunar dates as
// the immutable LunarDate below, and columns of dates as numpy arrays of datetime64[D], which
// are converted with the interpreter's lock released.
//
// What Python passes in is checked here, so that every refusal names the argument: a wrong type
// raises TypeError, a value that cannot be a date ValueError, and a date that the calendar does
// not have gives None (NaT, or a masked entry, in an array).
#include <Python.h>
#include <datetime.h>
#include <lunisolar/calendar.h>
#include <lunisolar/holidays.h>
#include <lunisolar/observance.h>
#include <lunisolar/solar_terms.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <array>
#include <chrono>
#include <climits>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace py = pybind11;

namespace {

using lunisolar::LunarDate;
using lunisolar::SolarDate;

// The name of an object's type, for a refusal.
std::string type_name(py::handle object) { return Py_TYPE(object.ptr())->tp_name; }

[[noreturn]] void refuse_type(std::string_view argument, std::string_view wanted,
                              py::handle given) {
    throw py::type_error(std::string(argument) + " must be " + std::string(wanted) + ", not " +
                         type_name(given));
}

// An int argument that fits a C++ int; bool, a subclass of int, is refused as it is by
// datetime.date for its fields.
int int_argument(py::handle value, std::string_view argument) {
    if (!PyLong_Check(value.ptr()) || PyBool_Check(value.ptr())) {
        refuse_type(argument, "an int", value);
    }
    int overflow = 0;
    const long number = PyLong_AsLongAndOverflow(value.ptr(), &overflow);
    if (overflow != 0 || number < INT_MIN || number > INT_MAX) {
        throw py::value_error(std::string(argument) +
                              " is out of range: " + py::str(value).cast<std::string>());
    }
    return static_cast<int>(number);
}

bool bool_argument(py::handle value, std::string_view argument) {
    if (!PyBool_Check(value.ptr())) refuse_type(argument, "a bool", value);
    return value.ptr() == Py_True;
}

// A month 1 to 12 and a day 1 to `last_day`, or ValueError naming the field.
void check_fields(int month, int day, int last_day) {
    if (month < 1 || month > 12) {
        throw py::value_error("month must be in 1..12, not " + std::to_string(month));
    }
    if (day < 1 || day > last_day) {
        throw py::value_error("day must be in 1.." + std::to_string(last_day) + ", not " +
                              std::to_string(day));
    }
}

// ---------------------------------------------------------------------------------------------
// Solar dates: datetime.date, and the fields of one.

bool is_plain_date(py::handle object) {
    // A datetime is a date too, but which day it names depends on its time zone: refused.
    return PyDate_Check(object.ptr()) && !PyDateTime_Check(object.ptr());
}

// The fields as PyDateTime_GET_YEAR and its kin read them (macros of C casts): the year in two
// bytes, high first, then the month and the day.
SolarDate solar_of(py::handle date) {
    const auto* object = reinterpret_cast<const PyDateTime_Date*>(date.ptr());
    return {object->data[0] << 8 | object->data[1], object->data[2], object->data[3]};
}

py::object date_of(SolarDate date) {
    // Years outside 1 to 9999, which datetime.date cannot hold, are never in the table.
    PyObject* object = PyDate_FromDate(date.year, date.month, date.day);
    if (object == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::object>(object);
}

// The solar date that year, month and day name, or ValueError: datetime.date's own rule.
SolarDate solar_fields(py::handle year, py::handle month, py::handle day) {
    const SolarDate date{int_argument(year, "year"), int_argument(month, "month"),
                         int_argument(day, "day")};
    if (date.month >= 1 && date.month <= 12) {
        const auto last = std::chrono::year_month_day_last{
            std::chrono::year{std::clamp(date.year, -32767, 32767)},
            std::chrono::month_day_last{std::chrono::month{static_cast<unsigned>(date.month)}}};
        check_fields(date.month, date.day, static_cast<int>(unsigned{last.day()}));
    } else {
        check_fields(date.month, date.day, 31);
    }
    return date;
}

// ---------------------------------------------------------------------------------------------
// Lunar dates.

LunarDate lunar_fields(py::handle year, py::handle month, py::handle day, py::handle leap) {
    const LunarDate date{int_argument(year, "year"), int_argument(month, "month"),
                         int_argument(day, "day"), bool_argument(leap, "leap")};
    check_fields(date.month, date.day, 30);
    return date;
}

std::string text_of(const LunarDate& date) {
    std::array<char, 32> text{};
    const auto result = lunisolar::to_chars(text.data(), text.data() + text.size(), date);
    return {text.data(), result.ptr};
}

// The text form, 2033-11L-01, read whole.
LunarDate parse_lunar(py::handle text) {
    if (!PyUnicode_Check(text.ptr())) refuse_type("text", "a str", text);
    const auto held = text.cast<std::string>();
    LunarDate date{};
    const char* last = held.data() + held.size();
    const auto result = lunisolar::from_chars(held.data(), last, date);
    if (result.ec != std::errc{} || result.ptr != last || date.month < 1 || date.month > 12 ||
        date.day < 1 || date.day > 30) {
        throw py::value_error(
            "text is not a lunar date (YYYY-MM-DD, YYYY-MML-DD for a leap "
            "month): " +
            py::repr(text).cast<std::string>());
    }
    return date;
}

// ---------------------------------------------------------------------------------------------
// LunarDate, a type of CPython's own: made and read in a few instructions, where a bound class
// would take a holder's allocation and a lookup of its type for each date.

struct LunarDateObject {
    PyObject_HEAD LunarDate date;
};

PyTypeObject* lunar_date_type = nullptr;

bool is_lunar_date(py::handle object) {
    return lunar_date_type != nullptr && PyObject_TypeCheck(object.ptr(), lunar_date_type);
}

LunarDate lunar_of(py::handle object) {
    return reinterpret_cast<const LunarDateObject*>(object.ptr())->date;
}

py::object lunar_object(const LunarDate& date) {
    PyObject* object = lunar_date_type->tp_alloc(lunar_date_type, 0);
    if (object == nullptr) throw py::error_already_set();
    reinterpret_cast<LunarDateObject*>(object)->date = date;
    return py::reinterpret_steal<py::object>(object);
}

// What a C function of the interpreter returns for the result of `make`, or, when it throws,
// nullptr with the exception set.
template <typename Make>
PyObject* guarded(Make make) noexcept {
    try {
        return make().release().ptr();
    } catch (py::error_already_set& error) {
        error.restore();
    } catch (const py::builtin_exception& error) {
        error.set_error();
    } catch (const std::exception& error) {
        PyErr_SetString(PyExc_RuntimeError, error.what());
    }
    return nullptr;
}

PyObject* new_lunar_date(PyTypeObject* /*type*/, PyObject* args, PyObject* keywords) noexcept {
    return guarded([args, keywords] {
        // NOLINTNEXTLINE(*-avoid-c-arrays): the interpreter's list of keywords
        static std::array<const char*, 5> names = {"year", "month", "day", "leap", nullptr};
        PyObject* year = nullptr;
        PyObject* month = nullptr;
        PyObject* day = nullptr;
        PyObject* leap = Py_False;
        if (PyArg_ParseTupleAndKeywords(args, keywords, "OOO|O:LunarDate",
                                        const_cast<char**>(names.data()),  // NOLINT(*-const-cast)
                                        &year, &month, &day, &leap) == 0) {
            throw py::error_already_set();
        }
        return lunar_object(lunar_fields(year, month, day, leap));
    });
}

PyObject* lunar_str(PyObject* self) noexcept {
    return guarded([self] { return py::str(text_of(lunar_of(self))); });
}

PyObject* lunar_repr(PyObject* self) noexcept {
    return guarded([self] {
        const LunarDate d = lunar_of(self);
        return py::str("LunarDate(" + std::to_string(d.year) + ", " + std::to_string(d.month) +
                       ", " + std::to_string(d.day) + (d.leap ? ", leap=True)" : ")"));
    });
}

Py_hash_t lunar_hash(PyObject* self) noexcept {
    const LunarDate d = lunar_of(self);
    // The days of the calendar in order, spread over the hash's width; never -1, an error.
    const auto hash = static_cast<Py_hash_t>(
        ((static_cast<std::int64_t>(d.year) * 13 + d.month) * 2 + (d.leap ? 1 : 0)) * 31 + d.day);
    return hash == -1 ? -2 : hash;
}

PyObject* lunar_compare(PyObject* self, PyObject* other, int operation) noexcept {
    if (!is_lunar_date(other)) Py_RETURN_NOTIMPLEMENTED;
    const auto order = lunar_of(self) <=> lunar_of(other);
    bool result = false;
    switch (operation) {
        case Py_LT: result = std::is_lt(order); break;
        case Py_LE: result = std::is_lteq(order); break;
        case Py_EQ: result = std::is_eq(order); break;
        case Py_NE: result = std::is_neq(order); break;
        case Py_GT: result = std::is_gt(order); break;
        case Py_GE: result = std::is_gteq(order); break;
        default: Py_RETURN_NOTIMPLEMENTED;
    }
    return PyBool_FromLong(result ? 1 : 0);
}

PyObject* lunar_year(PyObject* self, void* /*closure*/) noexcept {
    return PyLong_FromLong(lunar_of(self).year);
}
PyObject* lunar_month(PyObject* self, void* /*closure*/) noexcept {
    return PyLong_FromLong(lunar_of(self).month);
}
PyObject* lunar_day(PyObject* self, void* /*closure*/) noexcept {
    return PyLong_FromLong(lunar_of(self).day);
}
PyObject* lunar_leap(PyObject* self, void* /*closure*/) noexcept {
    return PyBool_FromLong(lunar_of(self).leap ? 1 : 0);
}

PyObject* lunar_parse(PyObject* /*type*/, PyObject* text) noexcept {
    return guarded([text] { return lunar_object(parse_lunar(text)); });
}

// Pickled as the call that makes it again.
PyObject* lunar_reduce(PyObject* self, PyObject* /*unused*/) noexcept {
    return guarded([self] {
        const LunarDate d = lunar_of(self);
        return py::make_tuple(py::handle(reinterpret_cast<PyObject*>(lunar_date_type)),
                              py::make_tuple(d.year, d.month, d.day, d.leap));
    });
}

std::array<PyGetSetDef, 5> lunar_fields_defined = {{
    {"year", lunar_year, nullptr, "The lunar year.", nullptr},
    {"month", lunar_month, nullptr, "The month, 1 to 12.", nullptr},
    {"day", lunar_day, nullptr, "The day of the month, 1 to 30.", nullptr},
    {"leap", lunar_leap, nullptr, "Whether the month is the leap month after `month`.", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
}};

std::array<PyMethodDef, 3> lunar_methods = {{
    {"parse", lunar_parse, METH_O | METH_STATIC,
     "The date that the text form names: 2033-11-01, or 2033-11L-01 in a leap month."},
    {"__reduce__", lunar_reduce, METH_NOARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
}};

std::array<PyType_Slot, 10> lunar_slots = {{
    {Py_tp_new, reinterpret_cast<void*>(new_lunar_date)},
    {Py_tp_str, reinterpret_cast<void*>(lunar_str)},
    {Py_tp_repr, reinterpret_cast<void*>(lunar_repr)},
    {Py_tp_hash, reinterpret_cast<void*>(lunar_hash)},
    {Py_tp_richcompare, reinterpret_cast<void*>(lunar_compare)},
    {Py_tp_getset, lunar_fields_defined.data()},
    {Py_tp_methods, lunar_methods.data()},
    {Py_tp_doc,
     const_cast<char*>(  // NOLINT(*-const-cast): the slot's type
         "LunarDate(year, month, day, leap=False)\n--\n\n"
         "A date of the Korean lunar calendar; leap marks a day of the leap month that follows "
         "the regular month of the same number.")},
    {0, nullptr},
    {0, nullptr},
}};

PyType_Spec lunar_spec = {"korean_lunisolar.LunarDate", sizeof(LunarDateObject), 0,
                          Py_TPFLAGS_DEFAULT | Py_TPFLAGS_IMMUTABLETYPE, lunar_slots.data()};

void define_lunar_date(py::module_& module) {
    PyObject* type = PyType_FromSpec(&lunar_spec);
    if (type == nullptr) throw py::error_already_set();
    lunar_date_type = reinterpret_cast<PyTypeObject*>(type);
    module.add_object("LunarDate", py::reinterpret_steal<py::object>(type));
}

py::object lunar_or_none(const std::optional<LunarDate>& date) {
    if (!date) return py::none();
    return lunar_object(*date);
}

py::object solar_or_none(const std::optional<SolarDate>& date) {
    if (!date) return py::none();
    return date_of(*date);
}

// ---------------------------------------------------------------------------------------------
// Arrays of dates: datetime64[D] counts days from 1970-01-01, NaT being the lowest int64.

// One lunar date of an array, as the structured dtype of lunar_dtype() lays it out.
struct LunarFields {
    std::int32_t year;
    std::uint8_t month;
    std::uint8_t day;
    bool leap;
    std::uint8_t padding;
};

// Its mask in numpy.ma: whether each field is masked.
struct LunarMask {
    bool year;
    bool month;
    bool day;
    bool leap;
};

py::module_ numpy() { return py::module_::import("numpy"); }

py::dtype lunar_dtype() {
    py::list fields;
    fields.append(py::make_tuple("year", "<i4"));
    fields.append(py::make_tuple("month", "u1"));
    fields.append(py::make_tuple("day", "u1"));
    fields.append(py::make_tuple("leap", "?"));
    return py::dtype::from_args(numpy().attr("dtype")(fields, py::arg("align") = true));
}

// An array of datetime64 of any unit: its days, counted from 1970-01-01.
bool is_time_array(py::handle array) {
    return py::str(array.attr("dtype").attr("kind")).cast<std::string>() == "M";
}

constexpr std::int64_t not_a_time = std::numeric_limits<std::int64_t>::min();

// A lunar date from days since 1970-01-01; nullopt outside the table, and for NaT.
std::optional<LunarDate> lunar_of_day(std::int64_t day) noexcept {
    // Days beyond the years that std::chrono holds are beyond the table as well.
    constexpr std::int64_t reach = 12'000'000;
    if (day < -reach || day > reach) return std::nullopt;
    return lunisolar::to_lunar(std::chrono::sys_days{std::chrono::days{day}});
}

py::object lunar_array(py::handle dates) {
    if (!is_time_array(dates)) {
        throw py::type_error(
            "date must be a datetime.date or a numpy array of datetime64, not "
            "an array of " +
            py::str(dates.attr("dtype")).cast<std::string>());
    }
    const py::module_ np = numpy();
    // A time of day is dropped, as numpy rounds a datetime64 down to its day.
    const py::object as_days =
        np.attr("asarray")(dates).attr("astype")("datetime64[D]", py::arg("copy") = false);
    const auto days = py::array_t<std::int64_t, py::array::c_style>(
        np.attr("ascontiguousarray")(as_days).attr("view")("int64"));
    const py::ssize_t count = days.size();
    const py::dtype dtype = lunar_dtype();
    py::array lunar(dtype, std::vector<py::ssize_t>(days.shape(), days.shape() + days.ndim()));
    // The mask as numpy.ma lays out that of a structured array, a bool for each field, made here
    // whole: numpy.ma would otherwise spread a mask of one bool an entry over the fields itself,
    // which takes longer than the conversion.
    const py::object ma = np.attr("ma");
    const py::dtype mask_dtype = py::dtype::from_args(ma.attr("make_mask_descr")(dtype));
    if (mask_dtype.itemsize() != sizeof(LunarMask)) {
        throw std::runtime_error("numpy.ma's mask of a lunar date is not four bools");
    }
    py::array missing(mask_dtype,
                      std::vector<py::ssize_t>(days.shape(), days.shape() + days.ndim()));
    {
        const py::gil_scoped_release unlocked;
        const std::int64_t* in = days.data();
        auto* out = static_cast<LunarFields*>(lunar.mutable_data());
        auto* masked = static_cast<LunarMask*>(missing.mutable_data());
        for (py::ssize_t i = 0; i < count; ++i) {
            const std::optional<LunarDate> date = lunar_of_day(in[i]);
            masked[i] =
                date ? LunarMask{false, false, false, false} : LunarMask{true, true, true, true};
            out[i] = date ? LunarFields{date->year, static_cast<std::uint8_t>(date->month),
                                        static_cast<std::uint8_t>(date->day), date->leap, 0}
                          : LunarFields{0, 0, 0, false, 0};
        }
    }
    return ma.attr("MaskedArray")(lunar, py::arg("mask") = missing, py::arg("keep_mask") = false,
                                  py::arg("shrink") = false);
}

// The fields of lunar dates, as arrays of one shape, to datetime64[D]; NaT where no date is.
py::object solar_array(py::handle years, py::handle months, py::handle days, py::handle leaps) {
    const py::module_ np = numpy();
    const auto field = [&np](py::handle values, const char* type) {
        return np.attr("ascontiguousarray")(np.attr("asarray")(values), type);
    };
    const auto year = py::array_t<std::int32_t, py::array::c_style>(field(years, "int32"));
    const auto month = py::array_t<std::int32_t, py::array::c_style>(field(months, "int32"));
    const auto day = py::array_t<std::int32_t, py::array::c_style>(field(days, "int32"));
    const auto leap = py::array_t<bool, py::array::c_style>(
        leaps.is_none() ? np.attr("zeros_like")(year, "bool") : field(leaps, "bool"));
    const py::object shape = year.attr("shape");
    for (const py::array& other : {py::array(month), py::array(day), py::array(leap)}) {
        if (!py::object(other.attr("shape")).equal(shape)) {
            throw py::value_error("year, month, day and leap must be arrays of one shape");
        }
    }
    const py::ssize_t count = year.size();
    py::array solar(np.attr("dtype")("datetime64[D]"),
                    std::vector<py::ssize_t>(year.shape(), year.shape() + year.ndim()));
    {
        const py::gil_scoped_release unlocked;
        auto* out = static_cast<std::int64_t*>(solar.mutable_data());
        for (py::ssize_t i = 0; i < count; ++i) {
            const LunarDate date{year.data()[i], month.data()[i], day.data()[i], leap.data()[i]};
            const std::optional<std::chrono::sys_days> found =
                lunisolar::is_valid(date) ? lunisolar::day_counted(date) : std::nullopt;
            out[i] = found ? found->time_since_epoch().count() : not_a_time;
        }
    }
    return solar;
}

bool is_array(py::handle object) {
    // numpy is imported only for what might be one of its arrays.
    const py::handle type = reinterpret_cast<PyObject*>(Py_TYPE(object.ptr()));
    return py::hasattr(type, "__array__") && py::hasattr(object, "dtype");
}

// ---------------------------------------------------------------------------------------------
// The functions.

py::object to_lunar_one(py::handle date) {
    if (is_plain_date(date)) return lunar_or_none(lunisolar::to_lunar(solar_of(date)));
    if (is_array(date)) return lunar_array(date);
    return refuse_type("date", "a datetime.date or a numpy array of datetime64", date), py::none();
}

py::object to_solar_one(py::handle date) {
    if (is_lunar_date(date)) {
        return solar_or_none(lunisolar::to_solar(lunar_of(date)));
    }
    if (is_array(date) && py::hasattr(date.attr("dtype"), "names") &&
        !date.attr("dtype").attr("names").is_none()) {
        return solar_array(date["year"], date["month"], date["day"], date["leap"]);
    }
    return refuse_type("date", "a LunarDate or a structured array of lunar dates", date),
           py::none();
}

py::tuple ganji_record(lunisolar::Ganji ganji) {
    return py::make_tuple(ganji.stem, ganji.branch, lunisolar::romanized(ganji),
                          lunisolar::hangul(ganji), lunisolar::hanja(ganji),
                          lunisolar::animal(ganji), lunisolar::animal_hangul(ganji),
                          lunisolar::revised_romanization(ganji), lunisolar::animal_english(ganji));
}

// A day of the calendar as a tuple, which __init__.py makes a CalendarDay.
py::object day_record(const std::optional<lunisolar::CalendarDay>& day) {
    if (!day) return py::none();
    return py::make_tuple(
        date_of(day->solar), lunar_object(day->lunar), lunisolar::weekday_name(day->weekday),
        lunisolar::weekday_hangul(day->weekday), ganji_record(day->year_name),
        ganji_record(lunisolar::month_ganji(day->lunar)), ganji_record(day->day_name));
}

py::object calendar_day(py::handle date) {
    if (is_plain_date(date)) return day_record(lunisolar::calendar_day(solar_of(date)));
    if (is_lunar_date(date)) {
        return day_record(lunisolar::calendar_day(lunar_of(date)));
    }
    return refuse_type("date", "a datetime.date or a LunarDate", date), py::none();
}

bool is_holiday(py::handle date) {
    if (!is_plain_date(date)) refuse_type("date", "a datetime.date", date);
    return lunisolar::is_holiday(solar_of(date));
}

// Whether a year, a solar date or a lunar date lies in the computed years, after the last that
// KASI published.
bool is_computed(py::handle date) {
    if (is_plain_date(date)) return lunisolar::is_computed(solar_of(date));
    if (is_lunar_date(date)) return lunisolar::is_computed(lunar_of(date));
    if (PyLong_Check(date.ptr()) && !PyBool_Check(date.ptr())) {
        return lunisolar::is_computed(int_argument(date, "date"));
    }
    return refuse_type("date", "an int (a lunar year), a datetime.date or a LunarDate", date),
           false;
}

py::list holidays(py::handle year) {
    py::list list;
    for (const lunisolar::Holiday& holiday : lunisolar::holidays(int_argument(year, "year"))) {
        list.append(py::make_tuple(date_of(holiday.date), lunisolar::to_string(holiday.kind),
                                   holiday.korean, holiday.english));
    }
    return list;
}

constexpr std::array<const char*, 3> leap_moves = {"none", "regular_month", "no_leap_month"};
constexpr std::array<const char*, 3> day_moves = {"none", "last_day", "next_day"};

py::object observance(py::handle month, py::handle day, py::handle year, py::handle leap,
                      py::handle keep_leap, py::handle next_day) {
    const lunisolar::LunarMonthDay asked{int_argument(month, "month"), int_argument(day, "day"),
                                         bool_argument(leap, "leap")};
    check_fields(asked.month, asked.day, 30);
    const lunisolar::Customs customs{.keep_leap = bool_argument(keep_leap, "keep_leap"),
                                     .short_month = bool_argument(next_day, "next_day")
                                                        ? lunisolar::ShortMonth::next
                                                        : lunisolar::ShortMonth::last};
    const std::optional<lunisolar::Observance> kept =
        lunisolar::observance(asked, int_argument(year, "year"), customs);
    if (!kept) return py::none();
    return py::make_tuple(date_of(kept->solar), lunar_object(kept->kept),
                          leap_moves.at(static_cast<std::size_t>(kept->leap_move)),
                          day_moves.at(static_cast<std::size_t>(kept->day_move)));
}

// The solar terms: each as a tuple of its place in the year (SolarTerm's value), its instant in
// minutes since 1970-01-01 UTC, its date and its minute of the day in Korea's calendar time,
// which __init__.py makes a SolarTermTime.
py::tuple term_record(const lunisolar::SolarTermTime& term) {
    return py::make_tuple(static_cast<int>(term.term), term.instant.time_since_epoch().count(),
                          date_of(term.date), term.time.count());
}

py::list solar_terms(py::handle year) {
    py::list list;
    for (const lunisolar::SolarTermTime& term :
         lunisolar::solar_terms(int_argument(year, "year"))) {
        list.append(term_record(term));
    }
    return list;
}

py::object solar_term_on(py::handle date) {
    std::optional<lunisolar::SolarTermTime> term;
    if (is_plain_date(date)) {
        term = lunisolar::solar_term_on(solar_of(date));
    } else if (is_lunar_date(date)) {
        term = lunisolar::solar_term_on(lunar_of(date));
    } else {
        refuse_type("date", "a datetime.date or a LunarDate", date);
    }
    if (!term) return py::none();
    return term_record(*term);
}

// The terms' names and longitudes, in their order: (hangul, hanja, English, longitude, whether
// a sectional term).
py::list solar_term_texts() {
    py::list list;
    for (int n = 0; n < lunisolar::solar_terms_per_year; ++n) {
        const auto term = static_cast<lunisolar::SolarTerm>(n);
        list.append(py::make_tuple(lunisolar::hangul(term), lunisolar::hanja(term),
                                   lunisolar::english(term), lunisolar::longitude(term),
                                   lunisolar::is_sectional(term)));
    }
    return list;
}

}  // namespace

// NOLINTNEXTLINE(*): pybind11's macro defines the module's entry point
PYBIND11_MODULE(_core, module) {
    PyDateTime_IMPORT;
    if (PyDateTimeAPI == nullptr) throw py::error_already_set();

    module.doc() = "The Korean lunisolar calendar's C++ library, which korean_lunisolar wraps.";
    define_lunar_date(module);

    module.def("to_lunar", &to_lunar_one, py::arg("date"));
    module.def(
        "to_lunar",
        [](py::handle year, py::handle month, py::handle day) {
            return lunar_or_none(lunisolar::to_lunar(solar_fields(year, month, day)));
        },
        py::arg("year"), py::arg("month"), py::arg("day"));
    module.def("to_solar", &to_solar_one, py::arg("date"));
    module.def(
        "to_solar",
        [](py::handle year, py::handle month, py::handle day, py::handle leap) {
            if (is_array(year)) return solar_array(year, month, day, leap);
            return solar_or_none(lunisolar::to_solar(
                lunar_fields(year, month, day, leap.is_none() ? py::bool_(false) : leap)));
        },
        py::arg("year"), py::arg("month"), py::arg("day"), py::arg("leap") = py::none());
    module.def("calendar_day", &calendar_day, py::arg("date"));
    module.def("is_holiday", &is_holiday, py::arg("date"));
    module.def("is_computed", &is_computed, py::arg("date"));
    module.def("holidays", &holidays, py::arg("year"));
    module.def("observance", &observance, py::arg("month"), py::arg("day"), py::arg("year"),
               py::arg("leap"), py::arg("keep_leap"), py::arg("next_day"));
    module.def(
        "leap_month",
        [](py::handle year) { return lunisolar::leap_month(int_argument(year, "year")); },
        py::arg("year"));
    module.def(
        "lunar_year_days",
        [](py::handle year) { return lunisolar::lunar_year_days(int_argument(year, "year")); },
        py::arg("year"));
    module.def(
        "lunar_month_days",
        [](py::handle year, py::handle month, py::handle leap) {
            return lunisolar::lunar_month_days(int_argument(year, "year"),
                                               int_argument(month, "month"),
                                               bool_argument(leap, "leap"));
        },
        py::arg("year"), py::arg("month"), py::arg("leap") = false);

    module.def("solar_terms", &solar_terms, py::arg("year"));
    module.def("solar_term_on", &solar_term_on, py::arg("date"));
    module.attr("solar_term_texts") = solar_term_texts();

    module.attr("FIRST_LUNAR_YEAR") = lunisolar::first_lunar_year;
    module.attr("LAST_LUNAR_YEAR") = lunisolar::last_lunar_year;
    module.attr("LAST_PUBLISHED_LUNAR_YEAR") = lunisolar::last_published_lunar_year;
    module.attr("FIRST_SOLAR_DAY") = date_of(lunisolar::first_solar_day);
    module.attr("LAST_SOLAR_DAY") = date_of(lunisolar::last_solar_day);
    module.attr("FIRST_HOLIDAY_YEAR") = lunisolar::first_holiday_year;
    module.attr("LAST_HOLIDAY_YEAR") = lunisolar::last_holiday_year;
}
