// The waveform behind the lanes: the peaks of the chosen track's samples over the shown
// section, one bar per pixel row of the grid, around the line between the two sides. The
// samples are decoded only while a waveform is chosen; with none, the picture is cleared.
#include <algorithm>
#include <cmath>

#include "backend/Conductor.h"
#include "flixel/FlxG.h"
#include "flixel/util/FlxSave.h"
#include "states/PlaySupport.h"
#include "states/editors/ChartingState.h"

namespace states::editors {

using runtime::Dynamic;
using runtime::Ref;

namespace {

Ref<runtime::ArrayObj> emptyPeaks(std::initializer_list<Dynamic> start) {
    auto channel = [&] { return Dynamic(runtime::makeArray({Dynamic(runtime::makeArray(start)), Dynamic(runtime::makeArray(start))})); };
    return runtime::makeArray({channel(), channel()});
}

runtime::ArrayObj* peakList(const Ref<runtime::ArrayObj>& peaks, int channel, int side) {
    auto* lists = peaks->get(channel).as<runtime::ArrayObj>();
    return lists ? lists->get(side).as<runtime::ArrayObj>() : nullptr;
}

// A row's value appended, or summed into a row that the list already holds.
void addRow(runtime::ArrayObj* list, int32_t row, double value) {
    if (!list) return;
    if (row > list->length()) list->push(Dynamic(value));
    else list->set(row - 1, Dynamic(play::number(list->get(row - 1)) + value));
}

// A 16-bit sample as the reduction reads it: its unsigned form, less 65535 above half
// range, over 65535; samples past the end read as 0.
double sampleAt(const std::vector<int16_t>& pcm, int64_t index) {
    if (index < 0 || static_cast<size_t>(index) >= pcm.size()) return 0;
    const int32_t value = pcm[static_cast<size_t>(index)];
    return (value < 0 ? value + 1 : value) / 65535.0;
}

}  // namespace

Ref<runtime::ArrayObj> ChartingState::waveformData(const Ref<openfl::media::Sound>& buffer, double time, double endTime, double multiply,
                                                   const Ref<runtime::ArrayObj>& lists, std::optional<int32_t> steps) {
    if (!buffer || buffer->frames() == 0) return emptyPeaks({0});
    const std::vector<int16_t>& pcm = buffer->pcm();
    const double khz = buffer->sampleRate() / 1000.0;
    const int32_t channels = std::max(buffer->channels(), 1);
    const int32_t rows = steps.value_or(1280);
    const double samplesPerRow = (endTime - time) * khz / rows;
    const int64_t wholePerRow = static_cast<int64_t>(samplesPerRow);
    // A row of less than one sample never closes: nothing is drawn and the walk stops at once.
    if (wholePerRow <= 0) return lists ? lists : emptyPeaks({0});

    Ref<runtime::ArrayObj> peaks = lists ? lists : emptyPeaks({0});
    const int64_t byteLength = static_cast<int64_t>(pcm.size()) * 2;
    int32_t row = 0;
    double lmin = 0, lmax = 0, rmin = 0, rmax = 0;
    for (int64_t index = static_cast<int64_t>(time * khz); index < byteLength - 1; ++index) {
        if (index >= 0) {
            const double left = sampleAt(pcm, index * channels);
            if (left > lmax) lmax = left;
            if (left < lmin) lmin = left;
            if (channels >= 2) {
                const double right = sampleAt(pcm, index * channels + 1);
                if (right > rmax) rmax = right;
                if (right < rmin) rmin = right;
            }
        }
        if (index % wholePerRow == 0) {
            ++row;
            const double lowLeft = std::fabs(lmin) * multiply, highLeft = lmax * multiply;
            const bool stereo = channels >= 2;
            addRow(peakList(peaks, 0, 0), row, lowLeft);
            addRow(peakList(peaks, 0, 1), row, highLeft);
            addRow(peakList(peaks, 1, 0), row, stereo ? std::fabs(rmin) * multiply : lowLeft);
            addRow(peakList(peaks, 1, 1), row, stereo ? rmax * multiply : highLeft);
            lmin = lmax = rmin = rmax = 0;
        }
        if (row > rows) break;
    }
    return peaks;
}

void ChartingState::updateWaveform() {
    const int32_t width = GRID_SIZE * 8;
    const int32_t height = gridBG ? static_cast<int32_t>(gridBG->get_height()) : 0;
    // The picture follows the grid's height even after redraws with no waveform chosen, so
    // the first drawing after a zoom change fills the grid.
    if (waveformPrinted || height != lastWaveformHeight) {
        if (height != lastWaveformHeight && height > 0) {
            waveformSprite->makeGraphic(width, height, 0x00FFFFFF, true, "");
            lastWaveformHeight = height;
        }
        if (auto pixels = waveformSprite->get_pixels()) pixels->fillArea(0, 0, width, height, 0x00FFFFFF);
    }
    waveformPrinted = false;

    const Dynamic& save = flixel::FlxG::save()->data;
    const bool inst = play::flag(save, "chart_waveformInst"), voices = play::flag(save, "chart_waveformVoices"),
               opponent = play::flag(save, "chart_waveformOppVoices");
    if (!inst && !voices && !opponent) return;

    wavData = emptyPeaks({});
    const double steps = std::floor(getSectionBeats() * 4 + 0.5);
    const double start = sectionStartTime();
    const double end = start + backend::Conductor::stepCrochet * steps;
    const flixel::sound::FlxSound* track = voices ? vocals.get() : opponent ? opponentVocals.get() : music();
    if (track && track->get_sound()) wavData = waveformData(track->get_sound(), start, end, 1, wavData, height);

    auto pixels = waveformSprite->get_pixels();
    const double g = width, h = std::floor(g / 2);
    size_t rowCount = 0;
    for (int channel = 0; channel < 2; ++channel)
        for (int side = 0; side < 2; ++side)
            if (auto* list = peakList(wavData, channel, side)) rowCount = std::max(rowCount, list->items.size());
    auto bar = [&](int channel, int side, size_t i) {
        auto* list = peakList(wavData, channel, side);
        const double value = list ? play::number(list->get(static_cast<int64_t>(i))) : 0;
        return std::clamp(value * g / 1.12, -h, h) / 2;
    };
    for (size_t i = 0; pixels && i < rowCount; ++i) {
        const double lmin = bar(0, 0, i), lmax = bar(0, 1, i), rmin = bar(1, 0, i), rmax = bar(1, 1, i);
        const double left = lmin + rmin, right = lmax + rmax;
        pixels->fillArea(static_cast<int32_t>(h - left), static_cast<int32_t>(i), static_cast<int32_t>(left + right), 1, 0xFF0000FF);
    }
    waveformPrinted = true;
}

}  // namespace states::editors
