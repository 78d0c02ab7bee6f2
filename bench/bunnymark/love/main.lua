-- The bunnymark on LÖVE: every bunny drawn with love.graphics.draw, which
-- LÖVE batches by itself, as a LÖVE game draws its sprites.
--   usage: love DIR IMAGE SPRITES FRAMES
-- Prints "cpu_ms_per_frame X", as zorvia_bunnymark does. The motion is
-- bench/bunnymark/Bunnies.h's, line for line.
local width, height, size, gravity, warmUp = 1024, 768, 16, 0.5, 10
local image, count, frames
local x, y, vx, vy = {}, {}, {}, {}
local state = 12345
local drawn, start = 0, 0

local function random()
    state = (state * 1664525 + 1013904223) % 4294967296
    return math.floor(state / 256) / 16777216
end

function love.load(args)
    local file = assert(io.open(args[1], "rb"))
    local bytes = file:read("*a")
    file:close()
    image = love.graphics.newImage(love.image.newImageData(love.filesystem.newFileData(bytes, "bunny.png")))
    image:setFilter("linear", "linear")
    count, frames = tonumber(args[2]), tonumber(args[3])
    for i = 1, count do
        x[i], y[i] = 0, 0
        vx[i] = random() * 8
        vy[i] = random() * 5 - 2.5
    end
end

function love.update()
    local right, bottom = width - size, height - size
    for i = 1, count do
        x[i] = x[i] + vx[i]
        y[i] = y[i] + vy[i]
        vy[i] = vy[i] + gravity
        if x[i] > right then
            vx[i] = -vx[i]
            x[i] = right
        elseif x[i] < 0 then
            vx[i] = -vx[i]
            x[i] = 0
        end
        if y[i] > bottom then
            if random() > 0.5 then vy[i] = -vy[i] * 0.85 else vy[i] = -(random() * 6 + 6) end
            y[i] = bottom
        elseif y[i] < 0 then
            vy[i] = 0
            y[i] = 0
        end
    end
end

function love.draw()
    for i = 1, count do love.graphics.draw(image, x[i], y[i]) end
    drawn = drawn + 1
    if drawn == warmUp then start = os.clock() end
    if drawn == warmUp + frames then
        io.write(string.format("cpu_ms_per_frame %.3f\n", (os.clock() - start) * 1000 / frames))
        io.flush()
        love.event.quit()
    end
end
