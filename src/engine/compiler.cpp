#include "engine/compiler.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace quillet::engine {
namespace {

enum class Token : std::uint8_t {
    End,
    Number,
    Name,
    Open,
    Close,
    Plus,
    Minus,
    Star,
    Slash,
    Percent,
    Caret,
    Invalid,
};

// The powers of ten that a double holds exactly.
constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// What a byte can start, looked up once per byte.
enum class CharClass : std::uint8_t { Other, Blank, Digit, Letter, Dot, Single, Star, Sign };

constexpr auto kCharClass = [] {
    std::array<CharClass, 256> table{};
    for (int c = '0'; c <= '9'; ++c)
        table[static_cast<std::size_t>(c)] = CharClass::Digit;
    for (int c = 'A'; c <= 'Z'; ++c) {
        table[static_cast<std::size_t>(c)] = CharClass::Letter;
        table[static_cast<std::size_t>(c - 'A' + 'a')] = CharClass::Letter;
    }
    table['_'] = CharClass::Letter;
    table[' '] = table['\t'] = CharClass::Blank;
    table['.'] = CharClass::Dot;
    table['('] = table[')'] = table['/'] = table['%'] = table['^'] = CharClass::Single;
    table['*'] = CharClass::Star;
    table['+'] = table['-'] = CharClass::Sign;
    return table;
}();

// The token of each byte of class Single.
constexpr auto kSingleToken = [] {
    std::array<Token, 256> table{};
    table['('] = Token::Open;
    table[')'] = Token::Close;
    table['/'] = Token::Slash;
    table['%'] = Token::Percent;
    table['^'] = Token::Caret;
    return table;
}();

constexpr CharClass classOf(char c) noexcept {
    return kCharClass[static_cast<unsigned char>(c)];
}
constexpr bool isDigit(char c) noexcept {
    return classOf(c) == CharClass::Digit;
}

std::uint32_t clampPosition(std::size_t p) noexcept {
    return static_cast<std::uint32_t>(
        std::min<std::size_t>(p, std::numeric_limits<std::uint32_t>::max()));
}

// The correctly rounded double of a literal with too many digits for the lexer's exact
// conversions. Out of line: it is rare, and would cost every other literal registers.
[[gnu::noinline]] double longLiteral(std::string_view literal) noexcept {
    const char* first = literal.data();
    const char* last = first + literal.size();
    double d = 0.0;
    const auto [p, ec] = std::from_chars(first, last, d, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Too large for a double, or too small: the correctly rounded values.
        const bool large =
            std::any_of(first, std::find(first, last, '.'), [](char c) { return c != '0'; });
        d = large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return d;
}

// Left and right priorities of the binary operators, as in Lua's subexpr: an operator
// whose left priority is above the current limit takes the operand parsed so far; equal
// left and right priorities make a level group from left to right.
struct Priority {
    std::uint8_t left;
    std::uint8_t right;
};

struct BinaryOperator {
    Op op;
    Priority priority; // left 0: the token is no binary operator
};

constexpr auto kBinaryOperators = [] {
    std::array<BinaryOperator, static_cast<std::size_t>(Token::Invalid) + 1> table{};
    auto set = [&table](Token t, Op op, Priority p) {
        table[static_cast<std::size_t>(t)] = {op, p};
    };
    set(Token::Plus, Op::Add, {1, 1});
    set(Token::Minus, Op::Subtract, {1, 1});
    set(Token::Star, Op::Multiply, {2, 2});
    set(Token::Slash, Op::Divide, {2, 2});
    set(Token::Percent, Op::Remainder, {2, 2});
    set(Token::Caret, Op::Power, {3, 3});
    return table;
}();

const BinaryOperator& binaryOperator(Token t) noexcept {
    return kBinaryOperators[static_cast<std::size_t>(t)];
}

class Parser {
public:
    Parser(std::string_view text, const Library& library, Program& out) noexcept
        : m_text(text), m_library(library), m_out(out) {}

    Error run() {
        m_out.clear();
        advance();
        if (!subexpr(0))
            return m_error;
        if (m_token != Token::End)
            unexpected();
        return m_error;
    }

private:
    // subexpr -> { '+' | '-' } primary { binop subexpr(right priority of binop) }
    // The signs bind tighter than every binary operator, so they apply to the primary
    // alone; as in Lua's subexpr they are taken here, a call less per operand.
    bool subexpr(unsigned limit) {
        std::size_t negations = 0;
        std::size_t lastAt = 0;
        while (m_token == Token::Plus || m_token == Token::Minus) {
            if (m_token == Token::Minus) {
                ++negations;
                lastAt = m_start;
            }
            advance();
        }
        if (!primary())
            return false;
        for (; negations > 0; --negations)
            emit(Op::Negate, lastAt, 1, 0);
        for (BinaryOperator b = binaryOperator(m_token); b.priority.left > limit;
             b = binaryOperator(m_token)) {
            const std::size_t at = m_start;
            const std::size_t length = m_pos - m_start;
            advance();
            if (!subexpr(b.priority.right))
                return false;
            emit(b.op, at, length, -1);
        }
        return true;
    }

    // primary -> NUMBER | NAME [ '(' [ subexpr ] ')' ] | '(' subexpr ')'
    bool primary() {
        switch (m_token) {
        case Token::Number:
            push(m_number, m_start, m_pos - m_start);
            advance();
            return true;
        case Token::Name:
            return name();
        case Token::Open: {
            if (!enter())
                return false;
            advance();
            if (!subexpr(0))
                return false;
            if (m_token != Token::Close)
                return unexpected();
            --m_depth;
            advance();
            return true;
        }
        case Token::Invalid:
            return false;
        default:
            return unexpected();
        }
    }

    bool unexpected() {
        fail(m_token == Token::End ? ErrorCode::UnexpectedEnd : ErrorCode::UnexpectedToken);
        return false;
    }

    // A name followed by "(" is a call, otherwise a named value.
    bool name() {
        const std::size_t at = m_start;
        const std::size_t length = m_pos - m_start;
        const std::string_view id = m_text.substr(at, length);
        advance();
        if (m_token != Token::Open) {
            if (const ValueEntry* v = m_library.findValue(id)) {
                push(v->value, at, length);
            } else {
                emit(Op::LoadUnknown, at, length, +1);
            }
            return true;
        }
        if (!enter())
            return false;
        advance();
        bool hasArgument = false;
        if (m_token != Token::Close) {
            if (!subexpr(0))
                return false;
            if (m_token != Token::Close)
                return unexpected();
            hasArgument = true;
        }
        --m_depth;
        advance();
        const FunctionEntry* f = m_library.findFunction(id);
        if (f == nullptr) {
            const Instruction& in = emit(Op::CallUnknown, at, length, hasArgument ? 0 : +1);
            if (!m_out.unknownCall)
                m_out.unknownCall = {ErrorCode::UnknownFunction, in.position, in.length};
        } else {
            if (f->kind == FunctionKind::External)
                m_out.callsExternal = true;
            emit(hasArgument ? Op::CallOneArgument : Op::CallNoArgument, at, length,
                 hasArgument ? 0 : +1)
                .function = f->call;
        }
        return true;
    }

    bool enter() {
        if (++m_depth > kMaxDepth)
            return fail(ErrorCode::TooDeep), false;
        return true;
    }

    Instruction& emit(Op op, std::size_t at, std::size_t length, std::ptrdiff_t stackEffect) {
        Instruction& in = m_out.code.emplace_back();
        in.op = op;
        in.position = clampPosition(at);
        in.length = clampPosition(length);
        m_height += stackEffect;
        m_out.maxStack = std::max(m_out.maxStack, static_cast<std::size_t>(m_height));
        return in;
    }

    void push(Number value, std::size_t at, std::size_t length) {
        if (value.isWhole())
            emit(Op::PushWhole, at, length, +1).whole = value.wholeValue();
        else
            emit(Op::PushReal, at, length, +1).real = value.toDouble();
    }

    Error fail(ErrorCode code) {
        if (!m_error)
            m_error = {code, clampPosition(m_start), clampPosition(m_pos - m_start)};
        return m_error;
    }

    // The lexers' loops keep their cursor in a local: every byte they read could alias the
    // member, which would then be stored before each read.
    void advance() {
        const std::size_t n = m_text.size();
        std::size_t pos = m_pos;
        while (pos < n && classOf(m_text[pos]) == CharClass::Blank)
            ++pos;
        m_start = m_pos = pos;
        if (pos == n) {
            m_token = Token::End;
            return;
        }
        const char c = m_text[pos];
        switch (classOf(c)) {
        case CharClass::Digit:
            number();
            return;
        case CharClass::Dot:
            if (isDigit(peek())) {
                number();
            } else {
                ++m_pos;
                invalid(ErrorCode::BadNumber);
            }
            return;
        case CharClass::Letter:
            while (++pos < n && (classOf(m_text[pos]) == CharClass::Letter ||
                                 classOf(m_text[pos]) == CharClass::Digit)) {
            }
            m_pos = pos;
            m_token = Token::Name;
            return;
        case CharClass::Single:
            ++m_pos;
            m_token = kSingleToken[static_cast<unsigned char>(c)];
            return;
        case CharClass::Star: {
            const bool power = peek() == '*';
            m_pos += power ? 2 : 1;
            m_token = power ? Token::Caret : Token::Star;
            return;
        }
        case CharClass::Sign:
            // "++" and "--" are increment and decrement, which the language does not have.
            if (peek() == c) {
                m_pos += 2;
                invalid(ErrorCode::BadOperator);
            } else {
                ++m_pos;
                m_token = c == '+' ? Token::Plus : Token::Minus;
            }
            return;
        case CharClass::Blank:
        case CharClass::Other:
            break;
        }
        ++m_pos;
        invalid(ErrorCode::BadCharacter);
    }

    // The byte after the current one, or '\0' at the end of the text.
    char peek() const noexcept { return m_pos + 1 < m_text.size() ? m_text[m_pos + 1] : '\0'; }

    // NUMBER -> digits [ '.' digits ] | '.' digits
    // Out of line, so that the other tokens do not pay for its registers.
    [[gnu::noinline]] void number() {
        const std::size_t n = m_text.size();
        const std::size_t begin = m_pos;
        std::size_t pos = m_pos;
        std::uint64_t digits = 0; // all the digits as one number: exact up to 19 of them
        std::size_t count = 0;
        std::size_t decimals = 0;
        auto scan = [&] {
            for (; pos < n && isDigit(m_text[pos]); ++pos, ++count)
                digits = digits * 10 + static_cast<std::uint64_t>(m_text[pos] - '0');
        };
        scan();
        const bool whole = !(pos < n && m_text[pos] == '.');
        if (!whole) {
            if (pos + 1 >= n || !isDigit(m_text[pos + 1])) {
                m_start = pos;
                m_pos = pos + 1;
                invalid(ErrorCode::BadNumber);
                return;
            }
            ++pos;
            const std::size_t before = count;
            scan();
            decimals = count - before;
        }
        m_pos = pos;
        const bool fits = count <= 19;
        m_token = Token::Number;
        if (whole && fits && digits <= std::uint64_t{std::numeric_limits<std::int64_t>::max()}) {
            m_number = Number::whole(static_cast<std::int64_t>(digits));
            return;
        }
        // Both operands exact, so the one division is correctly rounded.
        if (fits && digits <= (std::uint64_t{1} << 53) && decimals < std::size(kExactPow10)) {
            m_number = Number::real(static_cast<double>(digits) / kExactPow10[decimals]);
            return;
        }
        m_number = Number::real(longLiteral(m_text.substr(begin, pos - begin)));
    }

    void invalid(ErrorCode code) {
        m_token = Token::Invalid;
        fail(code);
    }

    std::string_view m_text;
    const Library& m_library;
    Program& m_out;
    Error m_error;
    Token m_token = Token::End;
    Number m_number;
    std::size_t m_pos = 0;
    std::size_t m_start = 0;
    std::ptrdiff_t m_height = 0;
    unsigned m_depth = 0;
};

} // namespace

Error compile(std::string_view text, const Library& library, Program& out) {
    return Parser(text, library, out).run();
}

} // namespace quillet::engine
