object A: T
  Picture.Data = {ABC}
end
