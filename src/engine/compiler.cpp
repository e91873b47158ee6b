#include "engine/compiler.h"

#include <algorithm>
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

bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }
bool isNameStart(char c) noexcept {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool isNameChar(char c) noexcept { return isNameStart(c) || isDigit(c); }

std::uint32_t clampPosition(std::size_t p) noexcept {
    return static_cast<std::uint32_t>(
        std::min<std::size_t>(p, std::numeric_limits<std::uint32_t>::max()));
}

// Left and right priorities of the binary operators, as in Lua's subexpr: an operator
// whose left priority is above the current limit takes the operand parsed so far; equal
// left and right priorities make a level group from left to right.
struct Priority {
    std::uint8_t left;
    std::uint8_t right;
};

struct BinaryOperator {
    Token token;
    Op op;
    Priority priority;
};

constexpr BinaryOperator kBinaryOperators[] = {
    {Token::Plus, Op::Add, {1, 1}},       {Token::Minus, Op::Subtract, {1, 1}},
    {Token::Star, Op::Multiply, {2, 2}},  {Token::Slash, Op::Divide, {2, 2}},
    {Token::Percent, Op::Remainder, {2, 2}}, {Token::Caret, Op::Power, {3, 3}},
};

const BinaryOperator* binaryOperator(Token t) noexcept {
    for (const auto& b : kBinaryOperators)
        if (b.token == t)
            return &b;
    return nullptr;
}

class Parser {
public:
    Parser(std::string_view text, const Library& library, Program& out) noexcept
        : m_text(text), m_library(library), m_out(out) {}

    Error run() {
        m_out.clear();
        advance();
        if (m_token == Token::End)
            return fail(ErrorCode::UnexpectedEnd);
        if (!subexpr(0))
            return m_error;
        if (m_token != Token::End)
            return fail(ErrorCode::UnexpectedToken);
        return {};
    }

private:
    // subexpr -> unary { binop subexpr(right priority of binop) }
    bool subexpr(unsigned limit) {
        if (!unary())
            return false;
        for (const BinaryOperator* b = binaryOperator(m_token); b && b->priority.left > limit;
             b = binaryOperator(m_token)) {
            const std::size_t at = m_start;
            const std::size_t length = m_pos - m_start;
            advance();
            if (!subexpr(b->priority.right))
                return false;
            emit(b->op, at, length, -1);
        }
        return true;
    }

    // unary -> { '+' | '-' } primary
    bool unary() {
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
        return true;
    }

    // primary -> NUMBER | NAME [ '(' [ subexpr ] ')' ] | '(' subexpr ')'
    bool primary() {
        switch (m_token) {
        case Token::Number: {
            Instruction& in = emit(Op::Push, m_start, m_pos - m_start, +1);
            in.value = m_number;
            advance();
            return true;
        }
        case Token::Name:
            return name();
        case Token::Open: {
            if (!enter())
                return false;
            advance();
            if (!subexpr(0))
                return false;
            if (m_token != Token::Close)
                return fail(ErrorCode::UnexpectedToken), false;
            --m_depth;
            advance();
            return true;
        }
        case Token::Invalid:
            return false;
        case Token::End:
            return fail(ErrorCode::UnexpectedEnd), false;
        default:
            return fail(ErrorCode::UnexpectedToken), false;
        }
    }

    // A name followed by "(" is a call, otherwise a named value.
    bool name() {
        const std::size_t at = m_start;
        const std::size_t length = m_pos - m_start;
        const std::string_view id = m_text.substr(at, length);
        advance();
        if (m_token != Token::Open) {
            if (const ValueEntry* v = m_library.findValue(id)) {
                emit(Op::Push, at, length, +1).value = v->value;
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
                return fail(ErrorCode::UnexpectedToken), false;
            hasArgument = true;
        }
        --m_depth;
        advance();
        const FunctionEntry* f = m_library.findFunction(id);
        if (f == nullptr) {
            m_out.callsUnknown = true;
            emit(Op::CallUnknown, at, length, hasArgument ? 0 : +1);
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
        Instruction in;
        in.op = op;
        in.position = clampPosition(at);
        in.length = clampPosition(length);
        m_out.code.push_back(in);
        m_height += stackEffect;
        m_out.maxStack = std::max(m_out.maxStack, static_cast<std::size_t>(m_height));
        return m_out.code.back();
    }

    Error fail(ErrorCode code) {
        if (!m_error)
            m_error = {code, clampPosition(m_start), clampPosition(m_pos - m_start)};
        return m_error;
    }

    void advance() {
        const std::size_t n = m_text.size();
        while (m_pos < n && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t'))
            ++m_pos;
        m_start = m_pos;
        if (m_pos == n) {
            m_token = Token::End;
            return;
        }
        const char c = m_text[m_pos];
        const char next = m_pos + 1 < n ? m_text[m_pos + 1] : '\0';
        if (isDigit(c) || (c == '.' && isDigit(next))) {
            number();
            return;
        }
        if (isNameStart(c)) {
            while (m_pos < n && isNameChar(m_text[m_pos]))
                ++m_pos;
            m_token = Token::Name;
            return;
        }
        ++m_pos;
        switch (c) {
        case '(': m_token = Token::Open; return;
        case ')': m_token = Token::Close; return;
        case '/': m_token = Token::Slash; return;
        case '%': m_token = Token::Percent; return;
        case '^': m_token = Token::Caret; return;
        case '*':
            if (next == '*') {
                ++m_pos;
                m_token = Token::Caret;
            } else {
                m_token = Token::Star;
            }
            return;
        case '+':
        case '-':
            // "++" and "--" are increment and decrement, which the language does not have.
            if (next == c) {
                ++m_pos;
                invalid(ErrorCode::BadOperator);
            } else {
                m_token = c == '+' ? Token::Plus : Token::Minus;
            }
            return;
        case '.':
            invalid(ErrorCode::BadNumber);
            return;
        default:
            invalid(ErrorCode::BadCharacter);
            return;
        }
    }

    // NUMBER -> digits [ '.' digits ] | '.' digits
    void number() {
        const std::size_t n = m_text.size();
        const std::size_t begin = m_pos;
        bool whole = true;
        while (m_pos < n && isDigit(m_text[m_pos]))
            ++m_pos;
        if (m_pos < n && m_text[m_pos] == '.') {
            if (m_pos + 1 >= n || !isDigit(m_text[m_pos + 1])) {
                ++m_pos;
                invalid(ErrorCode::BadNumber);
                return;
            }
            whole = false;
            ++m_pos;
            while (m_pos < n && isDigit(m_text[m_pos]))
                ++m_pos;
        }
        m_token = Token::Number;
        const char* first = m_text.data() + begin;
        const char* last = m_text.data() + m_pos;
        if (whole) {
            std::int64_t v = 0;
            const auto [p, ec] = std::from_chars(first, last, v);
            if (ec == std::errc{} && p == last) {
                m_number = Number::whole(v);
                return;
            }
        }
        double d = 0.0;
        const auto [p, ec] = std::from_chars(first, last, d, std::chars_format::fixed);
        if (ec == std::errc::result_out_of_range) {
            // Too large for a double, or too small: the correctly rounded values.
            const bool large = std::any_of(first, std::find(first, last, '.'),
                                           [](char c) { return c != '0'; });
            d = large ? std::numeric_limits<double>::infinity() : 0.0;
        }
        m_number = Number::real(d);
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
