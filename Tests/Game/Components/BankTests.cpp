// The bank: single transactions and batches, what each raises, and the limits of a balance.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Components/Bank.h"
#include "Game/Components/BankShortfall.h"
#include "Game/SaveGame/PersistenceTestSupport.h"

namespace PersistenceTests {
namespace {

using Game::Abstraction::BankTransaction;
using Game::Abstraction::BankTransactionType;
using Game::Abstraction::TransactionSource;
using Game::Components::Bank;

// The case tables below read by these two names; Describe also compares against Credit to choose a
// sign.
constexpr auto Credit = BankTransactionType::Credit;
constexpr auto Charge = BankTransactionType::Charge;

// Records everything the bank raises as short text, so a test can compare whole lists of events.
// Google Test builds a new fixture for each test, so the bank and the three lists start empty. The
// table-driven tests run many cases in one fixture, so they reload the bank and clear the lists
// they check themselves.
class BankTest : public ::testing::Test {
protected:
    FakeResource gold{"gold", true};
    FakeResource gems{"gems", true};
    Bank bank;
    // The second value is the balance passed with the event, kept to check that it is the balance
    // after the transaction.
    std::vector<std::pair<std::string, uint64_t>> performed;
    std::vector<std::string> failed;
    std::vector<std::vector<std::string>> batchesFailed;
    // Declared last and so destroyed first, while the bank and the lists that the handlers write
    // to still exist.
    Engine::Core::Connection a, b, c;

    BankTest() {
        a = bank.TransactionPerformed().Connect(
            [this](const BankTransaction& t, uint64_t balance) { performed.emplace_back(Describe(t), balance); });
        b = bank.TransactionFailed().Connect([this](const BankTransaction& t) { failed.push_back(Describe(t)); });
        // A span owns nothing, so the batch is turned into text here, inside the event, instead of
        // being kept for later.
        c = bank.TransactionsFailed().Connect([this](std::span<const BankTransaction> ts) {
            std::vector<std::string> list;
            for (const auto& t : ts) list.push_back(Describe(t));
            batchesFailed.push_back(list);
        });
    }
    // Gives "+40 gold" for a credit of 40. Whatever is not a credit gets a minus sign, and the
    // resource is dereferenced, so it must not be null.
    static std::string Describe(const BankTransaction& t) {
        return std::string(t.Type() == Credit ? "+" : "-") + std::to_string(t.Value()) + " " +
               t.Resource()->Identifier().Id();
    }
    // Source, reason and the last flag are fixed because these tests vary just the resource, the
    // amount and the type.
    BankTransaction T(FakeResource& r, uint64_t value, BankTransactionType type) {
        return BankTransaction(&r, value, type, TransactionSource::Core, "Desk_Tuition", false);
    }
    // LoadData replaces all balances, so after this call the given resource is the only one with
    // an entry. The clear keeps the set-up out of the recorded events; the two failure lists are
    // left as they are.
    void Give(FakeResource& r, uint64_t value) {
        bank.LoadData({{r.Identifier().Hash(), value}});
        performed.clear();
    }
};

TEST_F(BankTest, SingleTransactionsChangeTheBalanceOrAreRefused) {
    struct Case {
        const char* name;
        std::optional<uint64_t> balance;  // none: no entry
        BankTransactionType type;
        uint64_t value;
        bool passes;
        uint64_t after;
        // Kept apart from passes because the two can differ: a charge of 0 without an entry passes
        // but raises nothing.
        bool raisesPerformed;
    };
    // The last case starts at 2^64 - 2. Adding 5 in plain 64-bit arithmetic would wrap round to 3,
    // so the expected balance shows that the bank stops at 2^64 - 1 and still accepts the credit.
    const Case cases[] = {
        {"credit creates the entry", std::nullopt, Credit, 40, true, 40, true},
        {"a credit of 0 creates it too", std::nullopt, Credit, 0, true, 0, true},
        {"credit adds", 10, Credit, 5, true, 15, true},
        {"charge of the whole balance", 10, Charge, 10, true, 0, true},
        {"charge above the balance", 10, Charge, 11, false, 10, false},
        {"charge of 0 with an entry", 10, Charge, 0, true, 10, true},
        {"charge of 0 without an entry", std::nullopt, Charge, 0, true, 0, false},
        {"charge without an entry", std::nullopt, Charge, 1, false, 0, false},
        {"a credit past the largest amount stops there", std::numeric_limits<uint64_t>::max() - 1, Credit, 5, true,
         std::numeric_limits<uint64_t>::max(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty map and an entry are different starting points: the expectations below tell a
        // missing entry from a balance of 0, although GetResource answers 0 for both.
        bank.LoadData(c.balance ? Game::Components::BankBalances{{gold.Identifier().Hash(), *c.balance}}
                                : Game::Components::BankBalances{});
        performed.clear();
        failed.clear();
        EXPECT_EQ(bank.TryPerformTransaction(T(gold, c.value, c.type)), c.passes);
        EXPECT_EQ(bank.GetResource(&gold), c.after);
        EXPECT_EQ(performed.size(), c.raisesPerformed ? 1u : 0u);
        // EXPECT_EQ lets the test run on after a mismatch, so the list is checked again before its
        // first element is read.
        if (c.raisesPerformed && !performed.empty()) {
            EXPECT_EQ(performed[0].second, c.after);
        }
        // A refusal raises exactly one failure event. A passing transaction raises none, and that
        // includes the charge of 0 that raises no performed event either.
        EXPECT_EQ(failed.size(), c.passes ? 0u : 1u);
        // A charge of 0 without an entry creates none.
        EXPECT_EQ(bank.Balances().contains(gold.Identifier().Hash()), c.balance.has_value() || c.type == Credit);
    }
}

TEST_F(BankTest, ABatchIsAllOrNothingAgainstTheRunningBalanceOfEachResource) {
    struct Case {
        const char* name;
        uint64_t gold, gems;
        std::vector<std::tuple<bool, uint64_t, BankTransactionType>> batch;  // gold?, value, type
        bool passes;
        // The charges that fail, in batch order, as Describe writes them.
        std::vector<std::string> failing;
        uint64_t goldAfter, gemsAfter;
    };
    // In the last case the running balance starts at 100. The charge of 150 fails and leaves it at
    // 100, the charge of 100 takes it to 0, and the charge of 1 then fails too. So two charges are
    // reported, and the real balance stays at 100 because nothing of a refused batch is carried
    // out.
    const Case cases[] = {
        {"empty", 5, 5, {}, true, {}, 5, 5},
        {"one affordable and one not", 100, 5, {{true, 50, Charge}, {false, 6, Charge}}, false, {"-6 gems"}, 100, 5},
        {"two charges of one resource whose sum is more than the balance",
         100,
         0,
         {{true, 60, Charge}, {true, 60, Charge}},
         false,
         {"-60 gold"},
         100,
         0},
        {"two charges whose sum is the balance", 100, 0, {{true, 60, Charge}, {true, 40, Charge}}, true, {}, 0, 0},
        {"a credit earlier in the batch pays a later charge",
         10,
         0,
         {{true, 50, Credit}, {true, 60, Charge}},
         true,
         {},
         0,
         0},
        {"a failing charge takes nothing from the running balance",
         100,
         0,
         {{true, 150, Charge}, {true, 100, Charge}, {true, 1, Charge}},
         false,
         {"-150 gold", "-1 gold"},
         100,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bank.LoadData({{gold.Identifier().Hash(), c.gold}, {gems.Identifier().Hash(), c.gems}});
        performed.clear();
        failed.clear();
        batchesFailed.clear();
        std::vector<BankTransaction> batch;
        for (const auto& [isGold, value, type] : c.batch) batch.push_back(T(isGold ? gold : gems, value, type));
        // Validation comes first and must not move the balance. With 100 gold and charges of 60
        // and 40, a validation that took the money would make the real run below fail.
        EXPECT_EQ(bank.ValidateTransaction(std::span<const BankTransaction>(batch)), c.passes);
        EXPECT_EQ(bank.TryPerformTransaction(std::span<const BankTransaction>(batch)), c.passes);
        EXPECT_EQ(bank.GetResource(&gold), c.goldAfter);
        EXPECT_EQ(bank.GetResource(&gems), c.gemsAfter);
        EXPECT_TRUE(failed.empty());  // a batch raises only its own event
        if (c.passes) {
            // A passing batch raises one performed event per transaction, so the empty batch
            // passes without raising any.
            EXPECT_EQ(performed.size(), c.batch.size());
            EXPECT_TRUE(batchesFailed.empty());
        } else {
            EXPECT_TRUE(performed.empty());
            // This has to stop the test on failure, since the next line reads the first element.
            ASSERT_EQ(batchesFailed.size(), 1u);
            EXPECT_EQ(batchesFailed[0], c.failing);
        }
    }
}

// Listeners see the new balance at once, and one that spends inside the event finishes first.
TEST_F(BankTest, ListenersSeeEachNewBalanceAndABatchNeverGoesBelowZero) {
    // The batch is checked against 100, which covers both charges of 50. The first charge leaves
    // 50, then the spender takes that inside the event, so the second charge of the batch finds 0.
    Give(gold, 100);
    std::vector<uint64_t> seen;
    auto spy = bank.TransactionPerformed().Connect(
        [&](const BankTransaction&, uint64_t) { seen.push_back(bank.GetResource(&gold)); });
    // A listener that spends the rest after the first charge of a checked batch.
    bool spent = false;
    // The spender's own charge raises the same event again, from inside this handler. The flag is
    // set before that charge, so the nested call does not spend a second time.
    auto spender = bank.TransactionPerformed().Connect([&](const BankTransaction& t, uint64_t) {
        if (!spent && t.Type() == Charge) {
            spent = true;
            bank.TryPerformTransaction(T(gold, 50, Charge));
        }
    });
    const std::vector<BankTransaction> batch = {T(gold, 50, Charge), T(gold, 50, Charge)};
    bank.TryPerformTransaction(std::span<const BankTransaction>(batch));
    EXPECT_EQ(bank.GetResource(&gold), 0u);
    // The charge that no longer fits is reported through the event for single transactions,
    // although it came from a batch that had passed its check.
    EXPECT_EQ(failed, (std::vector<std::string>{"-50 gold"}));
    // The new balance at each event; the listener's own charge ran inside the first one.
    EXPECT_EQ(seen, (std::vector<uint64_t>{50, 0}));
}

TEST_F(BankTest, AnUnknownTypeOrNoResourceIsTheCallersError) {
    // The cast makes a value outside the named types. The bank has to throw for it, both when
    // performing and when validating, and not take it for a credit or a charge.
    const auto bad =
        BankTransaction(&gold, 1, static_cast<BankTransactionType>(7), TransactionSource::Core, "x", false);
    EXPECT_THROW(bank.TryPerformTransaction(bad), std::out_of_range);
    EXPECT_THROW(bank.ValidateTransaction(bad), std::out_of_range);
    const auto none = BankTransaction(nullptr, 1, Credit, TransactionSource::Core, "x", false);
    EXPECT_THROW(bank.TryPerformTransaction(none), std::invalid_argument);
    // Asking for the balance of no resource is allowed and answers 0, unlike a transaction without
    // one, which throws.
    EXPECT_EQ(bank.GetResource(nullptr), 0u);
}

TEST_F(BankTest, LoadingReplacesEveryBalanceAndAnnouncesIt) {
    // Gives gems an entry that the later load does not mention. Merging the two loads would leave
    // 3 gems, replacing them leaves 0.
    Give(gems, 3);
    int loaded = 0;
    // Connected after Give, so the load inside Give is not counted.
    auto on = bank.DataLoaded().Connect([&] { ++loaded; });
    bank.LoadData({{gold.Identifier().Hash(), 7}});
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(bank.GetResource(&gold), 7u);
    EXPECT_EQ(bank.GetResource(&gems), 0u);
}

// What a refused batch lacks is measured against the running balance: adding it makes the
// batch pass, and nothing less would.
TEST_F(BankTest, AShortfallIsWhatTheBatchLacksAgainstTheRunningBalance) {
    struct Case {
        const char* name;
        uint64_t gold;
        std::vector<std::tuple<bool, uint64_t, BankTransactionType>> batch;
        std::vector<std::pair<std::string, uint64_t>> shortfall;
    };
    // In the first case 100 gold pays the first 60 and leaves 40, so the second 60 lacks 20. In
    // the fourth, 10 gold lacks 20 for the charge of 30, and the credit of 50 comes too late to
    // help.
    const Case cases[] = {
        {"two charges of one resource", 100, {{true, 60, Charge}, {true, 60, Charge}}, {{"gold", 20}}},
        {"one charge of each, one covered", 100, {{true, 60, Charge}, {false, 5, Charge}}, {{"gems", 5}}},
        {"a credit first", 10, {{true, 50, Credit}, {true, 100, Charge}}, {{"gold", 40}}},
        {"a credit after does not cover an earlier charge",
         10,
         {{true, 30, Charge}, {true, 50, Credit}},
         {{"gold", 20}}},
        {"covered", 100, {{true, 100, Charge}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BankTransaction> batch;
        for (const auto& [isGold, value, type] : c.batch) batch.push_back(T(isGold ? gold : gems, value, type));
        // Gems get no entry here, so a gem charge lacks its whole amount.
        bank.LoadData({{gold.Identifier().Hash(), c.gold}});
        std::vector<std::pair<std::string, uint64_t>> found;
        for (const auto& [resource, missing] : Game::Components::BankShortfall::Of(bank, batch))
            found.emplace_back(resource->Identifier().Id(), missing);
        EXPECT_EQ(found, c.shortfall);
        // Made up, the batch passes.
        Game::Components::BankBalances topped = bank.Balances();
        // Tops up by the expected amounts and not by the ones found, so a wrong result above
        // cannot influence this second check. Indexing adds an entry for gems when there is none.
        for (const auto& [id, missing] : c.shortfall)
            topped[(id == "gold" ? gold : gems).Identifier().Hash()] += missing;
        // Loading replaces everything, which is why the top-up starts from a copy of the current
        // balances.
        bank.LoadData(topped);
        EXPECT_TRUE(bank.ValidateTransaction(std::span<const BankTransaction>(batch)));
    }
}

}  // namespace
}  // namespace PersistenceTests
