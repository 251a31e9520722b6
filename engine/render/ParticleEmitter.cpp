#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"

namespace engine::render {

namespace {

const Texture& SoftDot() {
    static std::shared_ptr<Texture> dot = [] {
        auto t = std::make_shared<Texture>(32, 32, [](Texture& tex) {
            Painter p(tex);
            p.SoftEllipse({16, 16}, {16, 16}, Color::White(), 0.9f);
        });
        return t;
    }();
    return *dot;
}

}  // namespace

void ParticleEmitter::Fields(content::FieldVisitor& v) {
    v.Field("playOnAwake", playOnAwake);
    v.Field("loop", loop);
    v.Field("duration", duration);
    v.Field("rateOverTime", rateOverTime);
    v.Field("bursts", bursts);
    v.Field("lifetime", lifetime);
    v.Field("speed", speed);
    v.Field("startSize", startSize);
    v.Field("endSize", endSize);
    v.Field("startColor", startColor);
    v.Field("endColor", endColor);
    v.Field("direction", direction);
    v.Field("spread", spread);
    v.Field("shapeRadius", shapeRadius);
    v.Field("gravity", gravity);
    v.Field("drag", drag);
    v.Field("maxParticles", maxParticles);
    v.Field("useUnscaledTime", useUnscaledTime);
    v.Field("worldSpace", worldSpace);
    v.Field("destroyWhenDone", destroyWhenDone);
    v.Field("sprite", sprite);
    SortingFields(v);
}

void ParticleEmitter::OnEnable() {
    if (playOnAwake)
        Play();
}

void ParticleEmitter::Play() {
    _playing = true;
    _time = 0;
    _rateCarry = 0;
    _cycleFresh = true;
}

void ParticleEmitter::Stop(bool clear) {
    _playing = false;
    if (clear)
        _particles.clear();
}

void ParticleEmitter::Emit(int count) {
    Random& random = runtime().effectsRandom();
    Vec2 origin = worldSpace ? transform().position().xy() : Vec2{};
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < std::max(0, maxParticles);
         ++i) {
        Particle p;
        float angle = (direction + (random.Value() - 0.5f) * spread) * kDegToRad;
        Vec2 dir{std::cos(angle), std::sin(angle)};
        p.velocity = dir * random.Range(speed.x, speed.y);
        Vec2 offset{};
        if (shapeRadius > 0) {
            float a = random.Range(0.0f, 2 * kPi);
            float r = shapeRadius * std::sqrt(random.Value());
            offset = {std::cos(a) * r, std::sin(a) * r};
        }
        p.position = origin + offset;
        p.lifetime = std::max(1e-3f, random.Range(lifetime.x, lifetime.y));
        p.size = random.Range(startSize.x, startSize.y);
        _particles.push_back(p);
    }
}

void ParticleEmitter::OnLateFrame() {
    Simulate(useUnscaledTime ? Time().unscaledDeltaTime : Time().deltaTime);
}

void ParticleEmitter::Simulate(float dt) {
    if (dt < 0)
        dt = 0;
    if (_playing) {
        float start = _time;
        float end = _time + dt;
        float cycle = std::max(duration, 1e-3f);
        // Walks the cycles this step spans, so a long step still fires every burst.
        for (int guard = 0; guard < 64; ++guard) {
            float segmentEnd = std::min(end, cycle);
            for (auto& b : bursts) {
                bool due = (_cycleFresh ? b.time >= start : b.time > start) && b.time <= segmentEnd;
                if (due)
                    Emit(b.count);
            }
            _cycleFresh = false;
            _rateCarry += rateOverTime * (segmentEnd - start);
            int n = static_cast<int>(_rateCarry);
            if (n > 0) {
                _rateCarry -= n;
                Emit(n);
            }
            if (end < cycle) {
                _time = end;
                break;
            }
            if (!loop) {
                _playing = false;
                _time = cycle;
                break;
            }
            start = 0;
            end -= cycle;
            _cycleFresh = true;
            if (end <= 0) {
                _time = 0;
                break;
            }
        }
    }
    float damping = std::clamp(1.0f - drag * dt, 0.0f, 1.0f);
    for (auto& p : _particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.velocity *= damping;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (destroyWhenDone && !_playing && _particles.empty() && !gameObject().IsDestroyed())
        gameObject().Destroy();
}

Color ParticleEmitter::ColorAt(float t) const {
    return Color::Lerp(startColor, endColor, std::clamp(t, 0.0f, 1.0f));
}

void ParticleEmitter::Draw(DrawContext& ctx) {
    if (_particles.empty())
        return;
    const Texture& texture = sprite ? sprite->texture() : SoftDot();
    Rect uv = sprite ? sprite->uv() : Rect(0, 0, 1, 1);
    Affine2 m = ctx.worldToScreen;
    if (!worldSpace)
        m = m * transform().WorldMatrix();
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(_particles.size() * 4);
    indices.reserve(_particles.size() * 6);
    float texels = static_cast<float>(std::max(1.0f, uv.width * texture.width()));
    float meanSize = 0;
    for (auto& p : _particles) {
        float t = p.age / p.lifetime;
        float size = p.size * Lerp(1.0f, endSize, t);
        meanSize += size;
        Color c = ColorAt(t);
        Vec2 centre = m.Apply({p.position, 0}).xy();
        float half = size * ctx.pixelsPerUnit / 2;
        int base = static_cast<int>(vertices.size());
        vertices.push_back({{centre.x - half, centre.y - half}, c, {uv.x, uv.yMax()}});
        vertices.push_back({{centre.x + half, centre.y - half}, c, {uv.xMax(), uv.yMax()}});
        vertices.push_back({{centre.x + half, centre.y + half}, c, {uv.xMax(), uv.y}});
        vertices.push_back({{centre.x - half, centre.y + half}, c, {uv.x, uv.y}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    meanSize /= static_cast<float>(_particles.size());
    ctx.graphics.DrawTriangles(&texture, vertices, indices, meanSize * ctx.pixelsPerUnit / texels);
}

}  // namespace engine::render
