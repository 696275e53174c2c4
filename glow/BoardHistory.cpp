#include "BoardHistory.h"

#include <cstring>

#include "PegBoards.h"
#include "StepHistory.h"

// A step is a list of 16-bit words. Sparse: one word per changed hole, the hole's number
// (0 to 671) above four bits that say how its value changed. Dense, for steps that touch
// more than a quarter of the board (a sponge): four holes a word, every hole in order.
// The four bits are the old value XOR the new one, so the same word takes a step back and
// makes it again. Hole values are 0 to 10 and fit; a value no pen writes (from a damaged
// file) shows as an empty hole and is treated as one.
static const int kDenseWords = kHolesPerBoard / 4;
static const int kWordsPerBoard = kBoardStepsKept * kDenseWords;
static_assert(kHolesPerBoard % 4 == 0, "four holes fill a dense word");
static_assert(kHolesPerBoard < (1 << 12), "a hole's number fits above its four bits");

typedef StepHistory<uint16_t, kBoardStepSlots, kWordsPerBoard> BoardHistory;

static BoardHistory histories[kBoardCount];
static int watchedBoard = -1;
static int32_t boardWhenWatched[kHolesPerBoard];

static int32_t *holesOf(int board) { return &allGrids[board][0][0]; }

static bool isBoard(int board) { return board >= 0 && board < kBoardCount; }

static int valueBits(int32_t value) { return value >= 0 && value <= kEmptyHole ? value : kEmptyHole; }

static void recordWatchedBoard() {
    if (!isBoard(watchedBoard)) return;
    const int32_t *now = holesOf(watchedBoard);
    int changed = 0;
    for (int i = 0; i < kHolesPerBoard; i++)
        if (valueBits(now[i]) != valueBits(boardWhenWatched[i])) changed++;
    if (changed > 0) {
        bool dense = changed > kDenseWords;
        uint16_t *out = addStep(histories[watchedBoard], dense ? kDenseWords : changed, dense);
        if (dense) memset(out, 0, sizeof(uint16_t) * kDenseWords);
        for (int i = 0; i < kHolesPerBoard; i++) {
            int bits = valueBits(now[i]) ^ valueBits(boardWhenWatched[i]);
            if (dense)
                out[i / 4] = static_cast<uint16_t>(out[i / 4] | bits << (4 * (i % 4)));
            else if (bits)
                *out++ = static_cast<uint16_t>(i << 4 | bits);
        }
    }
    memcpy(boardWhenWatched, now, sizeof boardWhenWatched);
}

static void applyStep(int board, const BoardHistory &h, const HistoryStep &step) {
    int32_t *holes = holesOf(board);
    const uint16_t *word = h.store + step.first;
    for (int w = 0; w < step.items; w++) {
        if (step.dense) {
            for (int k = 0; k < 4; k++) {
                int32_t &hole = holes[4 * w + k];
                hole = valueBits(hole) ^ (word[w] >> (4 * k) & 0xF);
            }
        } else {
            int32_t &hole = holes[word[w] >> 4];
            hole = valueBits(hole) ^ (word[w] & 0xF);
        }
    }
}

void watchBoard(int board) {
    watchedBoard = isBoard(board) ? board : -1;
    if (watchedBoard >= 0) memcpy(boardWhenWatched, holesOf(board), sizeof boardWhenWatched);
}

void noteBoardChanges(int boardOnShow, bool strokeUnderWay) {
    if (strokeUnderWay && boardOnShow == watchedBoard) return;
    recordWatchedBoard();
    if (boardOnShow != watchedBoard) watchBoard(boardOnShow);
}

bool canUndoBoard(int board) { return isBoard(board) && canUndoStep(histories[board]); }

bool canRedoBoard(int board) { return isBoard(board) && canRedoStep(histories[board]); }

// Whatever the child did since the last step is a step of its own before anything is taken
// back; and what the undo changes is not the child's next step. The bits of a step say how
// each hole changed either way, so taking it back and making it again are the same work.
static bool moveThroughHistory(int board, bool back) {
    if (!isBoard(board)) return false;
    if (board == watchedBoard) recordWatchedBoard();
    BoardHistory &h = histories[board];
    const HistoryStep *step = back ? stepToUndo(h) : stepToRedo(h);
    if (!step) return false;
    applyStep(board, h, *step);
    if (board == watchedBoard) watchBoard(board);
    return true;
}

bool undoBoard(int board) { return moveThroughHistory(board, true); }
bool redoBoard(int board) { return moveThroughHistory(board, false); }

static uint64_t boardLook(int board) {
    uint64_t look = kLookStart;
    const int32_t *holes = holesOf(board);
    for (int i = 0; i < kHolesPerBoard; i++) look = addToLook(look, uint32_t(valueBits(holes[i])));
    return look;
}

void rememberBoardsOnLeaving() {
    recordWatchedBoard();
    watchedBoard = -1;
    for (int b = 0; b < kBoardCount; b++) histories[b].lookOnLeaving = boardLook(b);
}

void forgetHistoriesOfChangedBoards() {
    for (int b = 0; b < kBoardCount; b++)
        if (histories[b].count > 0 && histories[b].lookOnLeaving != boardLook(b)) forgetSteps(histories[b]);
}

void forgetBoardHistories() {
    for (BoardHistory &h : histories) forgetSteps(h);
    watchedBoard = -1;
}

static HistoriesAside<BoardHistory> historiesAside;

void putBoardHistoriesAside(const std::string &child) {
    watchedBoard = -1;
    historiesAside.putAside(child, histories);
}

void takeBoardHistoriesBack(const std::string &child) {
    watchedBoard = -1;
    historiesAside.takeBack(child, histories);
}

size_t boardHistoryBytes() { return sizeof histories + sizeof boardWhenWatched; }
